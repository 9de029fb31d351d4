// The service rows the class services print builds for one class alone, as
// the preparation display lays them out: the formations' titles, the title
// of the common subjects only where a service is shared by several
// formations, a service of no formation before the formations' titles, a
// father followed by its sons under its sort key, the courses counted (a
// halved piece twice) and a switched-off service kept, shown inactive.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forecast/ui/WinAffPreparationService.h"
#include "framework/Traduction.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace SPP = WinServicePrevisionnel;
namespace RMM = WinRelationMatiereMEF;
namespace CP = WinCoursPrevisionnel;

class LignesServicesUneClasse : public ::testing::Test, public BaseDesGrilles {
 protected:
  void SetUp() override { reponses_.ReponseParDefaut(mrOk); }

  static std::uint32_t Classe(const char* nom, const std::vector<std::uint32_t>& mefs) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom));
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    for (const std::uint32_t m : mefs) EXPECT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(c, m));
    return c;
  }
  static std::uint32_t Mef(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "", libelle, code, true));
    return WinMEF::Unite().NumeroCourant();
  }
  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }
  // A service of the class in that subject, its subject taught in those
  // formations.
  static std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, const std::vector<std::uint32_t>& mefs,
                               std::uint32_t minutes = 60) {
    TServicePrevisionnel& s = *SPP::Unite().Tampon();
    SPP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = minutes;
    EXPECT_TRUE(SPP::InsererServicePrevisionnelCourant());
    const std::uint32_t n = SPP::Unite().NumeroCourant();
    for (const std::uint32_t m : mefs) {
      EXPECT_TRUE(RMM::CreerRelationMatiereMEF(0, matiere, m, false));
      EXPECT_TRUE(WinRelationServiceMatiereMEF::CreerRelationServiceMatiereMEF(n, RMM::Unite().NumeroCourant()));
    }
    return n;
  }
  ReponsesScriptees reponses_;
};

// A row as "T:<title>" for a title, else its subject as the display
// writes it (a son indented), " (off)" when switched off, "/<courses>".
std::vector<std::string> Decrire(const TInfosAffichagePreparationService& p) {
  std::vector<std::string> v;
  for (std::size_t r = 0; r < p.NombreLignes(); ++r) {
    const TLignePreparation& l = p.Ligne(r);
    if (l.EnTete) {
      v.push_back("T:" + p.TexteEnTete(r));
      continue;
    }
    v.push_back(p.TexteMatiere(r) + (l.Actif ? "" : " (off)") + "/" +
                std::to_string(l.NombreCours));
  }
  return v;
}

TEST_F(LignesServicesUneClasse, TheRowsOfOneClass) {
  // The titles by the formations' labels (the name index's order).
  const std::uint32_t m1 = Mef("5GEN", "5 Gén"), m2 = Mef("5BIL", "5 Bil");
  const std::string t1 = "T:5 Gén", t2 = "T:5 Bil",
                    communes = "T:" + Traduction::Traduire("FicAffPreparationServiceMatieresCommunesAAMoinsDeuxMEF");
  struct TCas {
    const char* Nom;
    // The class made, its services with it; the rows expected.
    std::function<std::uint32_t()> Preparer;
    std::vector<std::string> Attendu;
  };
  const std::vector<TCas> cas = {
      {"a subject of both formations: the common title first, the service under it",
       [&] {
         const std::uint32_t c = Classe("5A", {m1, m2});
         Service(c, Matiere("SVT", "Sciences de la vie"), {m1, m2});
         return c;
       },
       {communes, "Sciences de la vie/0", t2, t1}},
      {"a subject of no formation: before the formations' titles, no common title",
       [&] {
         const std::uint32_t c = Classe("5B", {m1});
         Service(c, Matiere("TEC", "Technologie"), {});
         return c;
       },
       {"Technologie/0", t1}},
      {"three sons: the father then its sons",
       [&] {
         const std::uint32_t c = Classe("5C", {m1});
         Service(c, Matiere("MU", "Musique"), {m1}, 180);
         for (int i = 0; i < 3; ++i) {
           TInfosAffichagePreparationService p;
           p.Reconstruire({c});
           for (std::size_t r = 0; r < p.NombreLignes(); ++r)
             if (!p.Ligne(r).EnTete && p.Ligne(r).EstPere) {
               EXPECT_TRUE(p.CreerSousService(r));
               break;
             }
         }
         return c;
       },
       // Each son taught in courses of its own; the father in none.
       {t1, "Musique/0", "  Musique/3", "  Musique/3", "  Musique/3"}},
      {"a halved piece of 2 courses counts 4",
       [&] {
         const std::uint32_t c = Classe("5D", {m1});
         const std::uint32_t s = Service(c, Matiere("EPS", "Éducation physique"), {m1}, 120);
         EXPECT_TRUE(CP::CreerCoursPrevisionnelDuService(s, 0));
         EXPECT_TRUE(SPP::AllerAuServicePrevisionnel(s));
         EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuServiceCourant());
         TCoursPrevisionnel t{};
         t.TableDureeCours[0] = 60;
         t.TableNombreCours[0] = 2;
         t.TablePeriodeCours[0] = CP::ChaqueSemaine;
         t.TableGenreDureeCours[0] = 1;
         CP::ModifierTablesCoursPrevisionnelCourant(t);
         return c;
       },
       {t1, "Éducation physique/4"}},
      {"a switched-off service is kept, shown inactive",
       [&] {
         const std::uint32_t c = Classe("5E", {m1});
         const std::uint32_t s = Service(c, Matiere("LA", "Latin"), {m1});
         EXPECT_TRUE(SPP::AllerAuServicePrevisionnel(s));
         EXPECT_TRUE(SPP::ModifierDesactiveServicePrevisionnelCourant(true));
         return c;
       },
       {t1, "Latin (off)/0"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::uint32_t classe = c.Preparer();
    TInfosAffichagePreparationService p;
    p.Reconstruire({classe});
    EXPECT_EQ(Decrire(p), c.Attendu);
    // Every row shown; a son sorted under its father's key.
    for (std::size_t r = 0; r < p.NombreLignes(); ++r) {
      const TLignePreparation& l = p.Ligne(r);
      EXPECT_TRUE(l.Visible);
      if (!l.EnTete && !l.EstPere) {
        const TLignePreparation* pere = nullptr;
        for (std::size_t q = 0; q < p.NombreLignes(); ++q)
          if (p.Ligne(q).EstPere && !p.Ligne(q).EnTete && p.Ligne(q).Services.size() == 1 &&
              p.Ligne(q).Matiere == l.Matiere)
            pere = &p.Ligne(q);
        ASSERT_NE(pere, nullptr);
        EXPECT_EQ(l.CleTri, pere->CleTri);
        EXPECT_NE(l.CleTri, 0u);
      }
    }
  }
}

}  // namespace
}  // namespace zem::tests
