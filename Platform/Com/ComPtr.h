// A smart pointer that holds one reference to a COM interface (the ComPtr of WRL, CComPtr of
// other kits): AddRef on copy, Release on destruction, typed QueryInterface.
#pragma once

#include <utility>

#include "Platform/Com/Unknown.h"

template <typename T>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a new reference to p.
    ComPtr(T* p) : p_(p) { AddRefIf(); }
    ComPtr(const ComPtr& other) : p_(other.p_) { AddRefIf(); }
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }

    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // For out parameters: releases what it holds and hands out the slot.
    T** ReleaseAndGetAddressOf() {
        Reset();
        return &p_;
    }
    void** AsOut() { return reinterpret_cast<void**>(ReleaseAndGetAddressOf()); }

    void Reset() {
        if (T* p = std::exchange(p_, nullptr))
            p->Release();
    }
    // Takes over a reference the caller owns.
    void Attach(T* p) {
        Reset();
        p_ = p;
    }
    // Gives up the reference without releasing it.
    T* Detach() { return std::exchange(p_, nullptr); }

    // Hands a new reference to *out (which may be null: E_POINTER).
    template <typename U>
    HRESULT CopyTo(U** out) const {
        if (!out)
            return E_POINTER;
        *out = p_;
        if (p_)
            p_->AddRef();
        return S_OK;
    }

    template <typename U>
    HRESULT As(ComPtr<U>* out) const {
        if (!p_)
            return E_POINTER;
        return p_->QueryInterface(uuidof<U>(), out->AsOut());
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }

  private:
    void AddRefIf() {
        if (p_)
            p_->AddRef();
    }
    T* p_ = nullptr;
};
