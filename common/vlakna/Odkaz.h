// A callable handed down to a function that calls it before it returns: no copy of it is made,
// so nothing is allocated, where a std::function of a lambda with more than two captures is (the
// estimate of a run's memory counts no such block).
#pragma once

namespace vlakna {

template <class Podpis>
class Odkaz;

template <class R, class... A>
class Odkaz<R(A...)> {
 public:
  // `f` must outlive every call: a lambda written in the call's arguments does.
  template <class F>
  Odkaz(const F& f)  // NOLINT(google-explicit-constructor): taken where a lambda is written
      : objekt(&f), volaj([](const void* o, A... a) -> R { return (*static_cast<const F*>(o))(a...); }) {}

  R operator()(A... a) const { return volaj(objekt, a...); }

 private:
  const void* objekt;
  R (*volaj)(const void*, A...);
};

}  // namespace vlakna
