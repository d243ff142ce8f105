#pragma once
// The values of a run's keys, each made once and kept for the run: a run asks for the
// few keys of its records again and again. The walk's threads may share one: the key
// given last is tried first without the lock, and an entry stays where it is while
// others are added.

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>

template <typename Value>
class RunLookups {
 public:
  // The key's value, made by make() the first time it is asked for.
  template <typename Make>
  const Value& Get(const std::string& key, Make make) {
    const Entry* last = last_.load(std::memory_order_acquire);
    if (last == nullptr || last->first != key) {
      last = &Find(key, make);
      last_.store(last, std::memory_order_release);
    }
    return last->second;
  }

 private:
  using Map = std::unordered_map<std::string, Value>;
  using Entry = typename Map::value_type;

  template <typename Make>
  const Entry& Find(const std::string& key, Make& make) {
    {
      const std::shared_lock<std::shared_mutex> reading(lock_);
      const auto at = found_.find(key);
      if (at != found_.end()) return *at;
    }
    Value made = make();
    const std::unique_lock<std::shared_mutex> writing(lock_);
    return *found_.try_emplace(key, std::move(made)).first;
  }

  std::shared_mutex lock_;
  Map found_;
  std::atomic<const Entry*> last_{nullptr};
};
