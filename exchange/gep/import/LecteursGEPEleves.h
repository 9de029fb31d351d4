#pragma once
// The readers of the GEP files around the students: the pairs of guardians,
// the students with their optional subjects, the students' groups, and the
// base's reference lists the students refer to, places and countries, and
// regimes (a record of those two files that cannot be taken is passed over,
// never stopping the reading). One call per live record.
//
// A student read is recognised among the staged ones, and then updated
// rather than staged twice, by the rule every reader of students shares
// (GEPdeDBF::EleveGEPDejaPresent), the students read already in the same
// reading left out of its last test.

#include <cstdint>
#include <string>

#include "exchange/objectmodel/dbase/DBase.h"

namespace zem::LecteursGEPEleves {

void LireF_ERE(TFichierDBase& fichier);
void LireF_TCDP(TFichierDBase& fichier);
void LireF_TABN(TFichierDBase& fichier);
// "F_ELE.DBF": a student who has not left, with a birth date.
void LireF_ELE(TFichierDBase& fichier);
// "F_EAG.DBF": a staged student's group (EConvertError for a number in the
// establishment that is no integer).
void LireF_EAG(TFichierDBase& fichier);
// A reading begins: no student has been read in it yet.
void CommencerLecture();

// The place of birth of a town, a department code and a country code, found
// or created: "town (75)" for a department of mainland France, "town (974)"
// overseas, the town alone abroad ("999", which makes its country too); 0
// for another department code whose place is not in the base.
std::uint32_t LieuDeNaissance(const std::string& ville, const std::string& departement,
                              const std::string& pays);

}  // namespace zem::LecteursGEPEleves
