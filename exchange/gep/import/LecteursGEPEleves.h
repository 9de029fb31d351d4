#pragma once
// The readers of the GEP files around the students: the pairs of guardians,
// and the base's reference lists the students refer to, places and
// countries, and regimes (a record of those two files that cannot be taken
// is passed over, never stopping the reading). One call per live record.

#include <cstdint>
#include <string>

#include "exchange/objectmodel/dbase/DBase.h"

namespace zem::LecteursGEPEleves {

void LireF_ERE(TFichierDBase& fichier);
void LireF_TCDP(TFichierDBase& fichier);
void LireF_TABN(TFichierDBase& fichier);

// The place of birth of a town, a department code and a country code, found
// or created: "town (75)" for a department of mainland France, "town (974)"
// overseas, the town alone abroad ("999", which makes its country too); 0
// for another department code whose place is not in the base.
std::uint32_t LieuDeNaissance(const std::string& ville, const std::string& departement,
                              const std::string& pays);

}  // namespace zem::LecteursGEPEleves
