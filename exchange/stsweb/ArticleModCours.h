#pragma once
// The course modes of the national staff-and-services file: transferred
// into the base's imported course modes (one per code, its co-teaching
// flag the last the file gives); exported from the base's course modes
// through the imported mode each stands for, that of "CG" for those that
// stand for none.

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/stsweb/ClasseArticleSTS.h"

namespace zem {

class TArticleModCours : public TArticleSTS {
 public:
  enum : int { ChampCode = 0, ChampLibelleCourt, ChampLibelleLong, ChampCoEnseignement };
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Transferer() override;
};

class TTableImportExportModCours : public TTableImportExportSTS {
 public:
  using TTableImportExportSTS::TTableImportExportSTS;
  PErreurStatut PreparerExport(TImportExport& importExport) override;
};

extern const TClasseArticleSTS<TArticleModCours> ClasseTArticleModCours;

namespace ArticleModCours {

// The base's imported course modes, which the national layer keeps; each
// stands in as said until installed.
struct TServicesModaliteGEP {
  // The imported course mode of that code (cut to 2) made, or found and
  // given that co-teaching flag: its record; 0 when neither. None: 0.
  std::function<std::uint32_t(const std::string& code, bool coEns)> EnregistrerModaliteGEP;
  // The code of an imported course mode. None: empty.
  std::function<std::string(std::uint32_t modaliteGEP)> CodeModaliteGEP;
};
inline TServicesModaliteGEP Services;

void Initialiser();

}  // namespace ArticleModCours

}  // namespace zem
