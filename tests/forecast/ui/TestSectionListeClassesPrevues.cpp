// The widths of next year's class list kept in the base's ".CFG": written
// and read back; a file written before the section existed, one of another
// version of the section, and one cut inside it each give the defaults with
// the rows after it read as before; the reset of the base's parameters and
// a damaged width give the defaults back.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "forecast/ui/WinPreparationListeClasse.h"
#include "framework/Version.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace L = WinPreparationListeClasse;
namespace U = WinParametreUtilisateur;

struct SectionListeClassesPrevues : ::testing::Test, EcoleGrilles {
  SectionListeClassesPrevues() {
    // Rows after the section are read from version 12 on.
    Version::Services.FournisseurVersion = [](TypeVersion& v) {
      v = Version::Creer("ZEM", 12, 0, 9, 2);
    };
    L::LignesParDefaut();
  }
  ~SectionListeClassesPrevues() override {
    Version::Services.FournisseurVersion = nullptr;
    L::LignesParDefaut();
    U::Parametres().MatieresDeLaClasseSeulement = false;
    U::Parametres().PonderationServices = 1;
  }
  // A file written with the widths changed and, after the section, the
  // rows of the subject-constraint window and the services' weighting.
  static std::string Ecrire(bool avecSection) {
    L::Largeurs()[L::VariantePreparation][0][2] = 180;
    L::Largeurs()[L::VarianteAutre][3][9] = 400;
    U::Parametres().MatieresDeLaClasseSeulement = true;
    U::Parametres().PonderationServices = 0;
    if (!avecSection) U::DefinirSection(U::TSection::ListeClassesPrev, {});
    std::ostringstream s;
    EXPECT_TRUE(U::EcrireParametresUtilisateur(s));
    if (!avecSection)
      U::DefinirSection(U::TSection::ListeClassesPrev,
                        {&L::LireSection, &L::EcrireSection, &L::LignesParDefaut});
    // What the reading must give back, not what stayed in memory.
    L::Largeurs()[L::VariantePreparation][0][2] = 77;
    L::Largeurs()[L::VarianteAutre][3][9] = 77;
    U::Parametres().MatieresDeLaClasseSeulement = false;
    U::Parametres().PonderationServices = 1;
    return std::move(s).str();
  }
};

TEST_F(SectionListeClassesPrevues, EachFileGivesItsWidthsOrTheDefaultsAndTheRowsAfterStayRead) {
  const std::string avec = Ecrire(true);
  const std::string sans = Ecrire(false);
  const std::size_t section = avec.find("LCP\x01");
  ASSERT_NE(section, std::string::npos);
  EXPECT_EQ(sans.find("LCP\x01"), std::string::npos);
  EXPECT_EQ(avec.size(), sans.size() + 4 + L::TailleSection);
  std::string autreVersion = avec;
  autreVersion[section + 3] = '\x02';
  std::string largeurNulle = avec;
  // The name column's width while preparing, at size 2, made 0.
  largeurNulle[section + 8] = largeurNulle[section + 9] = '\0';
  struct Cas {
    const char* nom;
    std::string fichier;
    bool lu;
    int nomPreparation2, mefAutre9;
    bool suiteLue;
  };
  const Cas cas[] = {
      {"written with the section", avec, true, 180, 400, true},
      {"written before the section existed", sans, true, 140, 350, true},
      {"another version of the section", autreVersion, true, 140, 350, true},
      {"a width of 0", largeurNulle, true, 140, 400, true},
      {"cut inside the section", avec.substr(0, section + 40), false, 140, 350, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::istringstream s(c.fichier);
    EXPECT_EQ(U::LireParametresUtilisateur(&s), c.lu);
    EXPECT_EQ(L::Largeur(L::VariantePreparation, "ColClasseNom", 2), c.nomPreparation2);
    EXPECT_EQ(L::Largeur(L::VarianteAutre, "ColClasseMEF", 9), c.mefAutre9);
    EXPECT_EQ(U::Parametres().MatieresDeLaClasseSeulement, c.suiteLue);
    EXPECT_EQ(U::Parametres().PonderationServices, c.suiteLue ? 0 : 1);
    // A width the file did not change is the default.
    EXPECT_EQ(L::Largeur(L::VarianteAutre, "ColClasseCalendrier", 4), 80);
  }
}

TEST_F(SectionListeClassesPrevues, TheResetAndAFileWithoutSettingsGiveTheDefaultRows) {
  const auto changer = [] { L::Largeurs()[L::VarianteAutre][1][5] = 99; };
  changer();
  WinParametre::ReinitialiserParametres();
  EXPECT_EQ(L::Largeurs(), L::LargeursParDefaut());
  changer();
  U::LireParametresUtilisateur(nullptr);
  EXPECT_EQ(L::Largeurs(), L::LargeursParDefaut());
  // The table's widths: the formations column wider outside the
  // preparation's work group, a size beyond the last taking the last.
  EXPECT_EQ(L::Largeur(L::VariantePreparation, "ColClasseMEF", 0), 100);
  EXPECT_EQ(L::Largeur(L::VarianteAutre, "ColClasseMEF", 0), 200);
  EXPECT_EQ(L::Largeur(L::VarianteAutre, "ColClasseNiv", 42), 70);
  EXPECT_EQ(L::Largeur(L::VarianteAutre, "ColClasseOcc", 3), 0);
}

}  // namespace
}  // namespace zem::tests
