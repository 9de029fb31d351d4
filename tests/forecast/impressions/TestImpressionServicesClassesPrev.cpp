// The print of the planned classes' services: a class without service
// prints its title and a line saying so; nothing follows the last class but
// with one class a page; a class that goes on over a page repeats its
// title, its level marked "(suite)" within 15 characters, and the column
// titles; sons indented under a father that prints its subject alone;
// switched-off services left out when asked; pupils above the class's in
// red; the options kept; the widths; the first page on paper.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forecast/impressions/FicImpStructureClassesPRVServices.h"
#include "forecast/impressions/WinImpStructureClassesPRVServices.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "forecast/ui/WinAffServiceClassePrev.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "framework/XeConstantes.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

#include <QCheckBox>

namespace zem::tests {
namespace {

namespace SC = WinImpStructureClassesPRVServices;
namespace SCPC = WinServiceClassePrev;
using TSC = TInfosAffichageServiceClassePrev;

struct ImpressionServicesClassesPrev : ::testing::Test, EcoleGrilles {
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde GT"));
    const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("20010", "", "Seconde", "Seconde", true));
    mef_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("AN", "Anglais"));
    anglais_ = WinMatiere::Unite().NumeroCourant();
    Relation(Maths, 240, 0);
    Relation(Francais, 180, 60);
    Relation(anglais_, 120, 0);
    ASSERT_TRUE(WinClassePrev::CreerClassePrev("2A"));
    a_ = WinClassePrev::Unite().NumeroCourant();
    ASSERT_TRUE(WinClassePrev::ModifierNiveauClassePrev(a_, niveau));
    ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(a_, mef_, 30));
    ASSERT_TRUE(WinClassePrev::CreerClassePrev("2B"));
    b_ = WinClassePrev::Unite().NumeroCourant();
  }
  void Relation(std::uint32_t matiere, std::int32_t classe, std::int32_t dedoublee) {
    ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, matiere, mef_, false));
    TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
    r.DureeClasseEtablissement = static_cast<std::uint32_t>(classe);
    r.DureeDedoubleeEtablissement = static_cast<std::uint32_t>(dedoublee);
    r.EffectifParGroupe = 15;
    ASSERT_TRUE(Xi::Modifier(WinRelationMatiereMEF::Unite().Handle()));
  }
  // The service of a subject of 2A (a father).
  std::uint32_t Service(std::uint32_t matiere) const {
    TSC s;
    s.ChargerClasse(a_);
    for (std::size_t r = 1; r <= s.NombreLignes(); ++r)
      if (s.Ligne(r)->EstPere() && SCPC::Unite().Valeur(s.Ligne(r)->Service, &TServiceClassePrev::Matiere) == matiere)
        return s.Ligne(r)->Service;
    return 0;
  }
  SC::TLignesServicesClasses Construire(const std::vector<std::uint32_t>& classes, const SC::TOptions& o,
                                        int lignesParPage) const {
    SC::TLignesServicesClasses lignes(lignesParPage);
    SC::TLongueurs longueurs;
    EXPECT_TRUE(SC::ConstruireLignes(classes, o, XeConstantes::JeuCouleurs(0), lignes, longueurs));
    return lignes;
  }
  ReponsesScriptees reponses_;
  std::uint32_t mef_ = 0, anglais_ = 0, a_ = 0, b_ = 0;
};

// A line as "T:<class> <level>", "H" for the column titles, the subject of
// a service, "0" for no service, "-" for a blank.
std::vector<std::string> DecrireClasses(const SC::TLignesServicesClasses& lignes) {
  std::vector<std::string> v;
  for (const SC::TLigneServiceClasse& l : lignes.Lignes()) {
    switch (l.Genre) {
      case 0: v.push_back("T:" + l.NomClasse + " " + l.Niveau); break;
      case 1: v.push_back("H"); break;
      case 2: v.push_back(l.Matiere); break;
      case 3: v.push_back("0"); break;
      default: v.push_back("-"); break;
    }
  }
  return v;
}

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ImpressionServicesClassesPrev, ClassesPagesAndTheirTitles) {
  const std::string fr = WinMatiere::LibelleMatiere(Francais), ma = WinMatiere::LibelleMatiere(Maths);
  const std::string A = "T:2A Seconde GT", B = "T:2B ";
  SC::TOptions parPage;
  parPage.UneClasseParPage = true;
  struct TCas {
    const char* Nom;
    std::vector<std::uint32_t> Classes;
    SC::TOptions Options;
    int LignesParPage;
    std::vector<std::string> Attendu;
  };
  const std::vector<TCas> cas = {
      // A blank between the classes, none after the last.
      {"two classes", {a_, b_}, {}, 20, {A, "-", "H", "Anglais", fr, ma, "-", B, "-", "0"}},
      {"the class without service first", {b_, a_}, {}, 20, {B, "-", "0", "-", A, "-", "H", "Anglais", fr, ma}},
      {"a class a page, the last too", {a_, b_}, parPage, 8,
       {A, "-", "H", "Anglais", fr, ma, "-", "-", B, "-", "0", "-", "-", "-", "-", "-"}},
      // Pages of 5: 2A goes on under its title again, its level marked and
      // cut to 15; then the page is completed (one line left) for 2B.
      {"a class over two pages", {a_, b_}, {}, 5,
       {A, "-", "H", "Anglais", fr, "T:2A Seconde GT  (su", "-", "H", ma, "-", B, "-", "0"}},
      // At most 4 lines left after 2A on pages of 10: completed.
      {"too little room left for the next class", {a_, b_}, {}, 10,
       Plus({A, "-", "H", "Anglais", fr, ma}, {"-", "-", "-", "-", B, "-", "0"})},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(DecrireClasses(Construire(c.Classes, c.Options, c.LignesParPage)), c.Attendu);
  }
}

TEST_F(ImpressionServicesClassesPrev, SonsSwitchedOffServicesAndPupilsInRed) {
  const std::string ma = WinMatiere::LibelleMatiere(Maths), fr = WinMatiere::LibelleMatiere(Francais);
  const std::uint32_t maths = Service(Maths), francais = Service(Francais);
  ASSERT_NE(maths, 0u);
  {
    TSC s;
    s.ChargerClasse(a_);
    ASSERT_TRUE(s.Detailler(maths));
  }
  ASSERT_TRUE(SCPC::ModifierEffectifServiceClassePrev(francais, 40));  // above the class's 30
  ASSERT_TRUE(SCPC::Unite().AllerA(Service(anglais_)));
  ASSERT_TRUE(SCPC::ModifierDesactiveServiceClassePrevCourant(true));
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  SC::TLignesServicesClasses l = Construire({a_}, {}, 40);
  // The switched-off English after the others.
  EXPECT_EQ(DecrireClasses(l), (std::vector<std::string>{"T:2A Seconde GT", "-", "H", fr, ma, "  " + ma, "  " + ma,
                                                         "Anglais"}));
  const SC::TLigneServiceClasse &f = l[4], &pere = l[5], &fils = l[6], &an = l[8];
  EXPECT_TRUE(f.EffectifDepasse);
  EXPECT_EQ(f.Effectif, "40");
  EXPECT_EQ(f.DureeClasse, "3h00");
  EXPECT_EQ(f.DureeDedoublee, "1h00");
  EXPECT_EQ(f.DureeReduite, "");  // no reduced hours: an empty cell
  EXPECT_EQ(f.DureeEleve, "4h00");
  EXPECT_EQ(f.EffectifReduit, "15");
  EXPECT_EQ(f.FondMatiere, jeu.Couleurs[2]);
  EXPECT_EQ(f.FondValeurs, SC::Blanc);
  EXPECT_TRUE(pere.AvecSousServices);
  EXPECT_EQ(pere.Effectif, "");
  EXPECT_EQ(pere.DureeEleve, "");
  EXPECT_TRUE(fils.SousService);
  EXPECT_FALSE(fils.EffectifDepasse);
  EXPECT_EQ(fils.DureeClasse, "4h00");
  EXPECT_EQ(fils.FondMatiere, SC::Blanc);
  EXPECT_FALSE(an.Actif);
  EXPECT_EQ(an.FondMatiere, jeu.Couleurs[1]);
  EXPECT_EQ(an.FondValeurs, jeu.Couleurs[1]);
  SC::TOptions sans;
  sans.AvecServicesDesactives = false;
  EXPECT_EQ(DecrireClasses(Construire({a_}, sans, 40)),
            (std::vector<std::string>{"T:2A Seconde GT", "-", "H", fr, ma, "  " + ma, "  " + ma}));
  EXPECT_EQ(l[1].MEFs, "20010");
  EXPECT_EQ(l[1].EffectifClasse, "30");
}

TEST_F(ImpressionServicesClassesPrev, TheFormKeepsItsOptions) {
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  WinImpression::CreerTableParametres();
  WinAffClassePrev::Infos().Remplir();
  WinAffClassePrev::Infos().Selection = {b_};
  {
    TFicheImpStructureClassesPRVServices f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    EXPECT_FALSE(f.Imprimante->ChoixTout->isEnabled());
    EXPECT_FALSE(f.CheckBoxUneClasseParPage->isChecked());
    EXPECT_TRUE(f.CheckBoxAvecServicesDesactives->isChecked());
    EXPECT_EQ(f.ClassesAImprimer(), (std::vector<std::uint32_t>{b_}));
    f.Imprimante->ChoixExtraction->setChecked(true);
    EXPECT_EQ(f.ClassesAImprimer(), (std::vector<std::uint32_t>{a_, b_}));
    f.CheckBoxUneClasseParPage->setChecked(true);
    f.CheckBoxAvecPonderation->setChecked(false);
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(SC::NumeroImpression);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(std::vector<std::uint8_t>(p->Octets.begin() + 1004, p->Octets.begin() + 1008),
            (std::vector<std::uint8_t>{1, 1, 0, 1}));
  Registre::Finaliser();
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  {
    TFicheImpStructureClassesPRVServices f;
    EXPECT_TRUE(f.CheckBoxUneClasseParPage->isChecked());
    EXPECT_FALSE(f.CheckBoxAvecPonderation->isChecked());
  }
  WinAffClassePrev::Infos().Selection.clear();
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

// w 20, V 30: H 120, P 100, M 75, S 0.7 x 30 x 10 = 210, D 84, A 51;
// G = 6 x 120 + 100 + 75 + 51 + 210 + 84 = 1240.
TEST(LargeursImpressionServicesClassesPrev, WideAndNarrowPages) {
  using C = SC::TColonne;
  const SC::TLongueurs longueurs{10, 4};
  const auto largeur = [](const std::vector<SC::TLargeurColonne>& v, C c) {
    for (const auto& x : v)
      if (x.Colonne == c) return x.Largeur;
    return -1.0;
  };
  std::vector<SC::TLargeurColonne> v = SC::Largeurs(1840, 20, 30, {}, false, longueurs);
  EXPECT_EQ(v.size(), 11u);
  EXPECT_EQ(largeur(v, C::DureeClasse), 220);  // 120 + 600 / 6
  EXPECT_EQ(largeur(v, C::Ponderation), 220);
  EXPECT_EQ(largeur(v, C::Matiere), 210);
  EXPECT_EQ(largeur(v, C::Actif), 51);
  SC::TOptions court;
  court.AvecPonderation = court.AvecModalite = false;
  v = SC::Largeurs(1840, 20, 30, court, true, longueurs);
  EXPECT_EQ(v.size(), 9u);
  // 7 x 0.7 x 30 in black and white, 0.7 being a little less in binary.
  EXPECT_EQ(largeur(v, C::Actif), 146);
  // Narrow: H = min(120, trunc(1000 / 11)) = 90, P = M = A = 60;
  // R = 1000 - 540 - 60 - 60 - 60 = 280, D = 140, S = 140.
  v = SC::Largeurs(1000, 20, 30, {}, false, longueurs);
  EXPECT_EQ(largeur(v, C::DureeEleve), 90);
  EXPECT_EQ(largeur(v, C::Effectif), 60);
  EXPECT_EQ(largeur(v, C::Discipline), 140);
  EXPECT_EQ(largeur(v, C::Matiere), 140);
  v = SC::Largeurs(50, 20, 30, {}, false, longueurs);
  EXPECT_GE(largeur(v, C::Matiere), 0);
}

TEST_F(ImpressionServicesClassesPrev, TheFirstPageOnPaperAndAPageTooSmall) {
  {
    TQRVCLReport report;
    report.TaillePolice = 250;
    EXPECT_EQ(FicImpStructureClassesPRVServices::PreparerLignes(report, {a_}, {}), -1);
    ASSERT_FALSE(reponses_.MessagesAffiches().empty());
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
  }
  TQRVCLReport report;
  const int n = FicImpStructureClassesPRVServices::PreparerLignes(report, {a_, b_}, {});
  ASSERT_GT(n, 0);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n)));
  EXPECT_EQ(static_cast<int>(report.NombrePages), 1);
  const std::vector<std::string> textes = TextesDesCellules(report, 1);
  for (const std::string& t : {std::string("Anglais"), WinMatiere::LibelleMatiere(Maths), std::string("4h00"),
                              Traduction::Traduire("FicImpStructureClassesPRVServicesAuncunService")})
    EXPECT_NE(std::find(textes.begin(), textes.end(), t), textes.end()) << t;
  ComparerAuTexteDore(report.EnregistrementPage(1), "services-classes-prev.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests
