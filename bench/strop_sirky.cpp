// The rates of one candidate's vector width, compiled once for every candidate of the kernel
// registry with that candidate's flags alone (bench/CMakeLists.txt): MATICE_MENO names it and
// MATICE_BAJTOV gives the bytes of its float vectors. Nothing from a library is included, so no
// inline function compiled with these flags can be shared with the baseline code (as with the
// kernels); the benchmarks in strop.cpp call these.
namespace strop {
namespace MATICE_MENO {
namespace {

typedef float V __attribute__((vector_size(MATICE_BAJTOV)));

constexpr int RETAZI = 7;  // independent chains: at least latency x pipes of each kind, in 14 registers
constexpr int NACITANI = 8;  // independent loads a loop

enum class Druh { nasobenia, scitania, pary };

// RETAZI independent chains of vector multiplies, or of adds, or of adds of products (a pair, as
// a kernel's term: the multiply waits on nothing, the add on its chain), `opakovani` times: the
// rate the pipes reach when nothing waits. Never fused: the operands differ. A pair of a chain of
// multiplies beside a chain of adds left the multiplies waiting on their own latency, and measured
// fewer pairs a cycle than the kernels reach.
template <Druh D>
void rychlost(long opakovani) {
  V jedna = V{} + 1.0f;
  asm("" : "+x"(jedna));  // a value the compiler cannot fold: x * 1 stays a multiply
  V s0{}, s1{}, s2{}, s3{}, s4{}, s5{}, s6{};
  V m0 = jedna, m1 = jedna, m2 = jedna, m3 = jedna, m4 = jedna, m5 = jedna, m6 = jedna;
  for (long r = 0; r < opakovani; r++) {
    if constexpr (D == Druh::scitania)
      s0 += jedna, s1 += jedna, s2 += jedna, s3 += jedna, s4 += jedna, s5 += jedna, s6 += jedna;
    if constexpr (D == Druh::nasobenia)
      m0 *= jedna, m1 *= jedna, m2 *= jedna, m3 *= jedna, m4 *= jedna, m5 *= jedna, m6 *= jedna;
    if constexpr (D == Druh::pary)
      s0 += m0 * jedna, s1 += m1 * jedna, s2 += m2 * jedna, s3 += m3 * jedna, s4 += m4 * jedna,
          s5 += m5 * jedna, s6 += m6 * jedna;
    // Keeps every vector live and in a register, and the operations in the loop.
    asm volatile("" : "+x"(s0), "+x"(s1), "+x"(s2), "+x"(s3), "+x"(s4), "+x"(s5), "+x"(s6), "+x"(m0), "+x"(m1),
                 "+x"(m2), "+x"(m3), "+x"(m4), "+x"(m5), "+x"(m6));
  }
}

}  // namespace

// Each runs RETAZI operations (pairs for `pary`) `opakovani` times.
void nasobenia(long opakovani) { rychlost<Druh::nasobenia>(opakovani); }
void scitania(long opakovani) { rychlost<Druh::scitania>(opakovani); }
void pary(long opakovani) { rychlost<Druh::pary>(opakovani); }

// The start of a step's chain, `opakovani` times over: the next step's first term is the last
// step's row element broadcast and multiplied, from the registers in a step of one or two rows
// (a permute of lane 1 into every lane), from the stored row in a larger one (a vector stored,
// an element of it loaded into every lane: the store's forwarding). Each link is then the chain's
// start and a multiply; the 20 adds of a step follow.
#if MATICE_BAJTOV == 16
#define MATICE_PRUH_1(v) __builtin_shufflevector(v, v, 1, 1, 1, 1)
#elif MATICE_BAJTOV == 32
#define MATICE_PRUH_1(v) __builtin_shufflevector(v, v, 1, 1, 1, 1, 1, 1, 1, 1)
#else
#define MATICE_PRUH_1(v) __builtin_shufflevector(v, v, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)
#endif
void zaciatokZRegistra(long opakovani) {
  V jedna = V{} + 1.0f;
  asm("" : "+x"(jedna));
  V v = jedna;
  for (long r = 0; r < opakovani; r++) {
    v = MATICE_PRUH_1(v) * jedna;
    asm volatile("" : "+x"(v));
  }
}
#undef MATICE_PRUH_1

void zaciatokZPamate(long opakovani) {
  typedef float Riadok __attribute__((vector_size(MATICE_BAJTOV), aligned(4), may_alias));
  V jedna = V{} + 1.0f;
  asm("" : "+x"(jedna));
  float riadok[MATICE_BAJTOV / sizeof(float)];
  V v = jedna;
  for (long r = 0; r < opakovani; r++) {
    *reinterpret_cast<Riadok*>(riadok) = v;
    asm volatile("" : : "r"(riadok) : "memory");
    v = jedna * riadok[1];
    asm volatile("" : "+x"(v));
  }
}

// NACITANI independent vector loads from the first-level cache, `opakovani` times: the rate at
// which the kernels' operands arrive (a row of the right matrix, a broadcast element, a table's
// vector are each one load), which bounds a kernel that loads as many vectors as it multiplies.
void nacitania(long opakovani) {
  typedef float Riadok __attribute__((vector_size(MATICE_BAJTOV), aligned(4), may_alias));
  constexpr int L = MATICE_BAJTOV / sizeof(float);
  alignas(64) float pamat[NACITANI * L] = {};  // no load crosses a cache line
  const float* p = pamat;
  for (long r = 0; r < opakovani; r++) {
    asm volatile("" : "+r"(p));  // the loads cannot leave the loop
    const auto v = [p](int i) { return V(*reinterpret_cast<const Riadok*>(p + i * L)); };
    const V v0 = v(0), v1 = v(1), v2 = v(2), v3 = v(3), v4 = v(4), v5 = v(5), v6 = v(6), v7 = v(7);
    asm volatile("" : : "x"(v0), "x"(v1), "x"(v2), "x"(v3), "x"(v4), "x"(v5), "x"(v6), "x"(v7));
  }
}

// One chain of dependent vector adds, `opakovani` long: the latency that a row of a power waits
// on at every term.
void oneskorenie(long opakovani) {
  V jedna = V{} + 1.0f;
  asm("" : "+x"(jedna));
  V s{};
  for (long r = 0; r < opakovani; r++) {
    s += jedna;
    asm volatile("" : "+x"(s));
  }
}

}  // namespace MATICE_MENO
}  // namespace strop
