#pragma once
// The small region that the pictures of the facility pages and cards show: subject 52
// with one district, its municipalities, landfills and receivers, and two wastes of the
// catalogue, put into the tables in memory when they do not hold that subject yet.

void FillFacilityScreenData();
