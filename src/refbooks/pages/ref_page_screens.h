#pragma once
// The example air, water and storm-water books of the pictures of the reference-book
// pages: they stand in the tables while the result is held and are put back after.

#include <memory>

std::shared_ptr<void> HoldPollutantScreenBooks();
