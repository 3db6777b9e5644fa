// The AVX-512 kernels that both AVX-512 candidates build, each in its own namespace after
// sablony.h (so that neither calls the other's code).
#pragma once

// Two overlapping vectors of sixteen a row (columns 0-15, 4-19); 8 rows take 16 of the 32
// registers, the rest hold the right row and the broadcasts.
using Riadok = sablony::Akumulatory<vektory::F16, 0, 4>;
using Kernely = sablony::Kernely<Riadok, 8, vektory::D8>;

// Panels of four vectors of eight doubles, tiles of 4 rows: a term loads a row's element once for
// 32 columns, where panels of two vectors took 3-4 % longer at n = 3000 (tiles of 6 rows, 24 sums,
// took 10 % longer). They pay off only where few columns are wasted in the last one: fewer columns
// go in panels of two vectors of four doubles and tiles of 6 rows, as the AVX2 candidate takes
// them, built here so that no AVX-512 candidate needs another's code.
using Panely = sablony::PanelyPodlaSirky<vektory::D8, 4, vektory::D4, 6, 4, jadra::VNUTORNY_BLOK_SIROKY>;

// Complex tiles of 4 rows and 2 vectors of 16 of each plane: 16 sums, 4 vectors of the panel.
using Komplexne = sablony::KomplexneDlazdice<vektory::F16, 4, 1>;
