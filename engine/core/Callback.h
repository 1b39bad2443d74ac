#pragma once
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Check.h"

namespace eng {

template <class Signature>
class Callback;

// A stored callable, as std::function without its type information: a std::function costs each
// lambda a vtable and two type names, a few hundred bytes of the web download apiece over the
// game's hundreds of operations and handlers. Copyable; callables up to kLocalBytes that move
// without throwing live inside it, larger ones on the heap. Calling an empty one is a programming
// error: it is reported and returns a value-initialised result.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  static constexpr size_t kLocalBytes = 4 * sizeof(void*);  // inline storage, as std::function's or more
  static constexpr size_t kLocalAlign = alignof(void*) > alignof(double) ? alignof(void*) : alignof(double);

  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT: as std::function
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, Callback> && std::is_invocable_r_v<R, D&, Args...>>>
  Callback(F&& f) {  // NOLINT: any callable converts, as to std::function
    if constexpr (std::is_pointer_v<std::remove_reference_t<F>>)
      if (!f) return;  // a null function pointer makes an empty callback (a function's name is never null)
    if constexpr (kLocal<D>) {
      ::new (static_cast<void*>(store_.local)) D(std::forward<F>(f));
    } else {
      store_.heap = new D(std::forward<F>(f));
    }
    ops_ = &kOps<D>;
  }
  Callback(const Callback& o) : ops_(o.ops_) {
    if (ops_) ops_->copy(store_, o.store_);
  }
  Callback(Callback&& o) noexcept : ops_(o.ops_) {
    if (ops_) ops_->move(store_, o.store_);
    o.ops_ = nullptr;
  }
  Callback& operator=(const Callback& o) {
    if (this != &o) *this = Callback(o);
    return *this;
  }
  Callback& operator=(Callback&& o) noexcept {
    if (this != &o) {
      Reset();
      ops_ = o.ops_;
      if (ops_) ops_->move(store_, o.store_);
      o.ops_ = nullptr;
    }
    return *this;
  }
  Callback& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~Callback() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  friend bool operator==(const Callback& c, std::nullptr_t) { return !c; }

  R operator()(Args... args) const {
    if (!ENG_CHECK(ops_, "an empty callback was called")) {
      if constexpr (!std::is_void_v<R>) return R{};
      else return;
    }
    return ops_->call(store_, std::forward<Args>(args)...);
  }

 private:
  union Store {
    void* heap;
    alignas(kLocalAlign) unsigned char local[kLocalBytes];
  };
  struct Ops {
    R (*call)(Store&, Args&&...);
    void (*copy)(Store& to, const Store& from);
    void (*move)(Store& to, Store& from);  // leaves `from` with nothing to destroy
    void (*destroy)(Store&);
  };

  template <class D>
  static constexpr bool kLocal = sizeof(D) <= kLocalBytes && alignof(D) <= kLocalAlign &&
                                 std::is_nothrow_move_constructible_v<D>;
  // A callable whose bytes are all it is (a lambda of pointers and numbers) is copied, moved and
  // dropped by the same three functions whatever its type: only its call is its own.
  template <class D>
  static constexpr bool kPlain = kLocal<D> && std::is_trivially_copyable_v<D>;

  static void CopyBytes(Store& to, const Store& from) { std::memcpy(&to, &from, sizeof(Store)); }
  static void MoveBytes(Store& to, Store& from) { std::memcpy(&to, &from, sizeof(Store)); }
  static void DropNothing(Store&) {}

  template <class D>
  static D& Get(Store& s) {
    if constexpr (kLocal<D>) return *std::launder(reinterpret_cast<D*>(s.local));
    else return *static_cast<D*>(s.heap);
  }
  template <class D>
  static const D& Get(const Store& s) {
    if constexpr (kLocal<D>) return *std::launder(reinterpret_cast<const D*>(s.local));
    else return *static_cast<const D*>(s.heap);
  }
  template <class D>
  static R Call(Store& s, Args&&... args) {
    if constexpr (std::is_void_v<R>) Get<D>(s)(std::forward<Args>(args)...);
    else return Get<D>(s)(std::forward<Args>(args)...);
  }
  template <class D>
  static void Copy(Store& to, const Store& from) {
    if constexpr (kLocal<D>) ::new (static_cast<void*>(to.local)) D(Get<D>(from));
    else to.heap = new D(Get<D>(from));
  }
  template <class D>
  static void Move(Store& to, Store& from) {
    if constexpr (kLocal<D>) {
      ::new (static_cast<void*>(to.local)) D(std::move(Get<D>(from)));
      Get<D>(from).~D();
    } else {
      to.heap = from.heap;
    }
  }
  template <class D>
  static void Destroy(Store& s) {
    if constexpr (kLocal<D>) Get<D>(s).~D();
    else delete static_cast<D*>(s.heap);
  }
  template <class D>
  static constexpr Ops kOps = kPlain<D> ? Ops{&Call<D>, &CopyBytes, &MoveBytes, &DropNothing}
                                        : Ops{&Call<D>, &Copy<D>, &Move<D>, &Destroy<D>};

  void Reset() {
    if (ops_) ops_->destroy(store_);
    ops_ = nullptr;
  }

  mutable Store store_;
  const Ops* ops_ = nullptr;
};

}  // namespace eng
