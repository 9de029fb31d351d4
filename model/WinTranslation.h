#pragma once
// The correspondences between the records of a source and the records of the
// base that receives them: while another base is merged into the current one,
// or an old-format file is read, each table records which of its records
// stands for each source record, and the tables that refer to it translate
// their references through those pairs.
//
// A pair is kept for a destination table (the store of the table in the
// destination base) and a source key: the record number of the source record
// in a merge, its 1-based place in its section in an old-format file. The
// store of pairs belongs to a base: every merge creates the destination's
// store afresh before its first phase (the pairs of an earlier merge would
// translate the keys of another source), the readers of old-format files
// create it when the base has none, and it is freed with the base's tables.
// Without a store nothing is recorded or translated.

#include <cstdint>

namespace zem::WinTranslation {

// A new, empty store of pairs for the current base (the previous one freed).
void Creer();
// The store of the current base, created when it has none.
void CreerSiAbsent();
// Frees the store of the current base.
void Liberer();
// Whether the current base has a store.
bool Existe();
// Records that the destination record `copie` stands for the source key in
// the table; false when a pair of that key is recorded already (it is kept)
// or there is no store.
bool MemoriserCorrespondance(const void* table, std::uint32_t cleSource, std::uint32_t copie);
// Replaces a source key by the record that stands for it in the table; false,
// the reference unchanged, when none was recorded.
bool TraduireReference(std::uint32_t& reference, const void* table);

// Start of the unit: no store; the merges of bases create theirs, the
// destruction of a base's tables frees its own.
void Initialiser();
// Module end: every base's correspondences are freed.
void Finaliser();

}  // namespace zem::WinTranslation
