// What the waits of Platform/Process work on: every object that can be waited for belongs to a
// domain, a lock and a way to sleep until something in the domain changes. Objects of one
// domain are waited for together under its lock; a wait across domains polls.
#pragma once

#include <chrono>

#include "Platform/Base/Handle.h"

namespace lk::sync {

using TimePoint = std::chrono::steady_clock::time_point;

class WaitDomain {
  public:
    virtual ~WaitDomain() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // With the lock held: sleeps until something changes or until, at the latest; locked again.
    virtual void Block(TimePoint until) = 0;
};

class Waitable : public HandleObject {
  public:
    virtual WaitDomain& Domain() = 0;
    // With the domain locked: whether a wait would get the object now.
    virtual bool Ready() = 0;
    // With the domain locked, once Ready: takes the object; true when it was abandoned.
    virtual bool Acquire() = 0;
};

}  // namespace lk::sync
