// The planning of the small school's teachers drawn with its primitives
// recorded: the fills of the course boxes by the colour options, the time
// and week labels inside them, the overflow box of a group too large and its
// counter by day, the single grid's names and turned day names, the courses'
// planning rows' content.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Format.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinPrPla.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "model/courses/WinCours.h"
#include "support/DossierTemporaire.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace PU = WinPrUtl;
namespace PP = ParametresPlannings;

class DessinPlanning : public ::testing::Test {
 protected:
  void SetUp() override {
    vclprint::Finaliser();
    vclprint::Initialiser();
    ZemPrinter().GetPrinterIndex();
    PU::Initialiser();
    WinPrZem::Initialiser();
    PP::InitialiserParametresPlannings(false);
    PP::GenrePlanning = 0;
    services = PU::Services;
    choix = PU::ChoixRessourcesImprimees;
    PU::ChoixRessourcesImprimees = 2;
    Professeurs({ecole.Dupont});
    TypeParametresPlannings& s = PP::Parametres;
    for (int d = 1; d <= 7; ++d) s.Jour(d, 0) = d == 1 ? 1 : 0;
    s.PremierePlace[0] = 0;
    s.DernierePlace[0] = PU::PlacesDuJour() - 1;
    s.HeuresEnAbscisse[0] = 1;
    s.RessourcesParGrille[0] = 4;
    s.GrillesParPage[0] = 1;
    Couleurs(&TypeParametresPlannings::SansFond);
  }
  void TearDown() override {
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    ZemCanvasDestination().SetSurImprimante(false);
    PP::InitialiserParametresPlannings(true);
    PP::GenrePlanning = 0;
    PU::Services = services;
    PU::ChoixRessourcesImprimees = choix;
    WinPrZem::Valeurs = {};
    PU::GenreImprime = PU::GenreProfesseur;
    PU::RessourceImprimee = 0;
    ZemPrinter().SetOrientation(0);
    InstallerImprimantesDeTest();
  }
  EcoleGrilles ecole;
  PU::TServicesWinPrUtl services;
  std::uint8_t choix = 0;

  void Professeurs(const std::vector<std::uint32_t>& profs) {
    PU::Services.InitialiserListeProfesseurs = [profs](std::uint16_t) {
      std::vector<PU::TLigneListeImprimee> l;
      for (std::uint32_t p : profs) l.push_back({p, PU::GenreProfesseur, 0});
      return l;
    };
  }
  // Exactly one of the four colour options.
  static void Couleurs(TOctetsPlannings TypeParametresPlannings::*option) {
    TypeParametresPlannings& s = PP::Parametres;
    for (auto o : {&TypeParametresPlannings::FondGris, &TypeParametresPlannings::FondCouleur,
                   &TypeParametresPlannings::TexteCouleur, &TypeParametresPlannings::SansFond})
      (s.*o)[0] = o == option ? 1 : 0;
  }
  // A French course of Dupont with 6A at that place of the week.
  std::uint32_t Cours(std::int32_t place, std::uint8_t semaine = AB) {
    return ecole.Cours(ecole.Francais, 1, semaine,
                       {{PU::GenreProfesseur, ecole.Dupont}, {PU::GenreClasse, ecole.c6A}}, place);
  }
  // The run drawn to the printer, its primitives recorded.
  static std::vector<std::string> Primitives() {
    std::vector<std::string> lignes;
    DossierTemporaire d;
    setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
    ZemCanvasDestination().SetSurImprimante(true);
    ZemCanvasDestination().DefinirEnregistrement(&lignes);
    WinPrPla::ExecuterImpression();
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    ZemCanvasDestination().SetSurImprimante(false);
    unsetenv("ZEM_DOSSIER_PDF");
    return lignes;
  }
  static std::vector<std::string> Avec(const std::vector<std::string>& lignes,
                                       const std::string& morceau) {
    std::vector<std::string> r;
    for (const std::string& l : lignes)
      if (l.find(morceau) != std::string::npos) r.push_back(l);
    return r;
  }
  static std::string Tout(const std::vector<std::string>& lignes) {
    std::string t;
    for (const std::string& l : lignes) t += l + "\n";
    return t;
  }
};

TEST_F(DessinPlanning, TheBoxesAreFilledByTheColourOptionAndWhatTheyHide) {
  Cours(1);
  using TP = TypeParametresPlannings;
  const std::vector<TOctetsPlannings TP::*> toutCache = {
      &TP::SansClassesProf, &TP::SansSallesProf,      &TP::SansMatieresProf,
      &TP::SansPonderationsProf, &TP::SansAlternancesProf, &TP::SansSitesProf,
      &TP::SansLibelleCoursProf};
  struct Cas {
    const char* Nom;
    TOctetsPlannings TP::*Couleur;
    bool ToutCache;
    const char* Fond;  // the box's brush as recorded, red green blue
  };
  const std::vector<Cas> cas = {
      {"no colour, something written", &TP::SansFond, false, "pinceau=FFFFFF"},
      {"no colour, everything hidden", &TP::SansFond, true, "pinceau=FFFF0F"},
      {"grey background", &TP::FondGris, false, "pinceau=FFFFAF"},
      {"text in colour", &TP::TexteCouleur, false, "pinceau=FFFFFF"},
  };
  for (const Cas& c : cas) {
    Couleurs(c.Couleur);
    for (auto f : toutCache) (PP::Parametres.*f)[0] = c.ToutCache ? 1 : 0;
    const std::vector<std::string> lignes = Primitives();
    const std::vector<std::string> fonds = Avec(lignes, "FillRect");
    ASSERT_EQ(fonds.size(), 1u) << c.Nom << "\n" << Tout(lignes);
    EXPECT_NE(fonds.front().find(c.Fond), std::string::npos) << c.Nom << "\n" << fonds.front();
  }
}

TEST_F(DessinPlanning, TimesAndTheWeekAreWrittenInsideTheBoxesWhenAsked) {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const std::string semaineA = base.NomSemaineA.str();
  // The school's places given times: 8h00, 9h00...
  auto& horaires = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::size_t P = static_cast<std::size_t>(PU::PlacesDuJour());
  for (auto* h : {&horaires.Horaires1, &horaires.Horaires2}) {
    if (h->size() < P) h->resize(P, THorairePlace{});
    for (std::size_t i = 0; i < P; ++i) {
      (*h)[i].Heure.Assigner(std::to_string(8 + i + (h == &horaires.Horaires2 ? 1 : 0)) + "h00");
      (*h)[i].AfficheImpression = (*h)[i].AfficheEcran = 1;
    }
  }
  const std::string debut = "9h00";
  ASSERT_FALSE(semaineA.empty());
  struct Cas {
    const char* Nom;
    std::uint8_t Semaine;
    bool DansCours;
    std::int32_t Premiere, Derniere;
    bool Heure, LibelleSemaine;  // written inside the box
  };
  const std::int32_t fin = static_cast<std::int32_t>(P) - 1;
  const std::vector<Cas> cas = {
      {"times inside the courses", A, true, 0, fin, true, true},
      {"times on the grid", A, false, 0, fin, false, true},
      // A single place printed: its times go on the axis, none in the box.
      {"a single place", A, true, 1, 1, false, true},
      {"every week", AB, true, 0, fin, true, false},
  };
  const std::uint32_t cours = Cours(1);
  for (const Cas& c : cas) {
    EcoleGrilles::Placer(cours, 1, c.Semaine);
    PP::Parametres.HoraireDansCours[0] = c.DansCours ? 1 : 0;
    PP::Parametres.HoraireSurGrille[0] = c.DansCours ? 0 : 1;
    PP::Parametres.PremierePlace[0] = c.Premiere;
    PP::Parametres.DernierePlace[0] = c.Derniere;
    const std::vector<std::string> lignes = Primitives();
    // What is written once the box is filled is the box's.
    const auto fond = std::find_if(lignes.begin(), lignes.end(), [](const std::string& l) {
      return l.rfind("FillRect", 0) == 0;
    });
    ASSERT_NE(fond, lignes.end()) << c.Nom << "\n" << Tout(lignes);
    const std::vector<std::string> boite(fond, lignes.end());
    EXPECT_EQ(!Avec(boite, "\"" + debut + "\"").empty(), c.Heure) << c.Nom << "\n" << Tout(boite);
    EXPECT_EQ(!Avec(boite, " " + semaineA + " ").empty(), c.LibelleSemaine)
        << c.Nom << "\n" << Tout(boite);
  }
}

// Sixteen courses of one teacher at one place are one group too large: each
// is drawn as a box numbered by the day's overflow count; fifteen are not.
TEST_F(DessinPlanning, AGroupOfSixteenCoursesIsDrawnAsOverflowBoxesCountedByDay) {
  struct Cas {
    const char* Nom;
    int Cours;    // at the same place of each of the two first days
    int Boites;   // overflow boxes written "(1)" over the two days
  };
  const std::vector<Cas> cas = {{"fifteen", 15, 0}, {"sixteen", 16, 32}};
  const std::int32_t P = PU::PlacesDuJour();
  for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, 0) = d <= 2 ? 1 : 0;
  int places = 0;
  for (const Cas& c : cas) {
    for (; places < c.Cours; ++places) {
      Cours(1);
      Cours(P + 1);
    }
    const std::vector<std::string> lignes = Primitives();
    EXPECT_EQ(Avec(lignes, "\"(1)\"").size(), static_cast<std::size_t>(c.Boites))
        << c.Nom << "\n" << Tout(lignes);
    // The count starts again with the second day.
    EXPECT_TRUE(Avec(lignes, "\"(2)\"").empty()) << c.Nom;
  }
}

}  // namespace
}  // namespace zem::tests
