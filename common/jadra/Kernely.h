// One candidate's kernels, from the shape it names: included inside the candidate's namespace,
// after kandidat.h, by the one source that candidate has. The engine's loops over the parts
// (vypocty/panelmi.cpp) call its tiles. A shape T names
//   Riadok20, RIADKOV20, Zvysok20   a row of 20 floats in registers (riadky20.h), the rows that go
//                                   at once, and the row of the rest's tiles;
//   Panel, SirokyPanel, JedenPanel  the panels of korvalo's products (panely.h): Vec, VEKTOROV,
//                                   VYSKA, CLENOV; the three are one where a candidate has one;
//   Komplexny                       the complex tiles (komplexne.h): Vec, VEKTOROV, VYSKA.
#pragma once

#include "vektory.h"
#include "riadky20.h"
#include "panely.h"
#include "komplexne.h"

// The shapes name their vectors: vektory::F8, vektory::D4.
using namespace vektory;

template <class T>
struct Kernely {
  // The engine's blocks of rows, and the planner's trials, hold whole tiles of every candidate.
  static_assert(jadra::RIADKOV_DLAZDIC % T::Panel::VYSKA == 0 && jadra::RIADKOV_DLAZDIC % T::SirokyPanel::VYSKA == 0 &&
                    jadra::RIADKOV_DLAZDIC % T::JedenPanel::VYSKA == 0 &&
                    jadra::RIADKOV_DLAZDIC % T::Komplexny::VYSKA == 0,
                "jadra::RIADKOV_DLAZDIC must be a multiple of every tile's height");

  static void sucin20(const float (*a)[riadky20::S20], const float (*b)[riadky20::S20], float (*c)[riadky20::S20],
                      std::uint32_t riadky, std::uint32_t vnutorny, std::uint32_t stlpce) {
    riadky20::sucin20<typename T::Riadok20, T::RIADKOV20, typename T::Zvysok20>(a, b, c, 0, riadky, vnutorny, stlpce);
  }
  static std::uint32_t kroky20(float (*p)[riadky20::S20], float (*q)[riadky20::S20], const float (*x)[riadky20::S20],
                               const float (*kontrolny)[riadky20::S20], std::uint32_t riadky, std::uint32_t n,
                               std::uint32_t krokov) {
    return riadky20::kroky20<typename T::Riadok20, T::RIADKOV20, typename T::Zvysok20>(p, q, x, kontrolny, riadky, n,
                                                                                      krokov);
  }
  using Kroky20 = decltype(&kroky20);

  // The registry's record, with the power's steps of its own where a candidate has them.
  static constexpr jadra::Sada sada(Kroky20 kroky = kroky20) {
    return {sucin20,
            kroky,
            panely::tvar<typename T::Panel>(),
            panely::tvar<typename T::SirokyPanel>(),
            panely::tvar<typename T::JedenPanel>(),
            T::Komplexny::SIRKA,
            T::Komplexny::VYSKA,
            komplexne::dlazdice<typename T::Komplexny>};
  }
};
