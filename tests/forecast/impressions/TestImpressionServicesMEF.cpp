// The print of the formations' services: the lists by formation or for
// all, their pages (a list starting on a page of its own, the title and
// headers repeated, the group continued "(suite)"), the lines of a service
// (sub-services, pupils beyond the formation's in red, "XX" for shared
// services that disagree, switched-off services shaded or left out), the
// options kept (one formation a page forced off without a list a
// formation), the column widths, and the first page on paper.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forecast/impressions/FicImpStructureMEFServices.h"
#include "forecast/impressions/WinImpStructureMEFServices.h"
#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "framework/XeConstantes.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "store/Xi.h"
#include "ui/lists/WinColon.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinTransfert.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

#include <QCheckBox>

namespace zem::tests {
namespace {

namespace SM = WinImpStructureMEFServices;
namespace RMM = WinRelationMatiereMEF;
namespace DM = WinDetailMEF;

class ImpressionServicesMEF : public ::testing::Test, public BaseDesGrilles {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    DM::TypeTriDetail() = DM::ColActivation;
    DM::AfficherInutilises() = true;
    WinPrevisionnel::MEFsAffiches().clear();
    maths_ = Matiere("MA", "Mathématiques");
    francais_ = Matiere("FR", "Français");
    latin_ = Matiere("LA", "Latin");
    physique_ = Matiere("PH", "Physique");
    // A: 30 pupils; its maths for 100 (more than it has), its Latin
    // switched off. B: physics. Both: French, the same hours, groups of 25
    // and of 20.
    a_ = Mef("20010", "Seconde générale", 30);
    b_ = Mef("20020", "Seconde technologique", 40);
    Relation(a_, maths_, 100, 180, 0, 25);
    Relation(a_, francais_, 30, 240, 60, 25);
    latinA_ = Relation(a_, latin_, 10, 120);
    ASSERT_TRUE(RMM::ModifierDesactiveeRelationMatiereMEF(latinA_, true));
    Relation(b_, francais_, 40, 240, 60, 20);
    Relation(b_, physique_, 40, 120);
  }
  void TearDown() override { DM::Liberer(); }

  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }
  static std::uint32_t Mef(const char* code, const char* libelle, std::int32_t effectif) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "001", code, libelle, false));
    const std::uint32_t n = WinMEF::Unite().NumeroCourant();
    WinMEF::Unite().Tampon()->EffectifMEF = effectif;
    EXPECT_TRUE(Xi::Modifier(WinMEF::Unite().Handle()));
    return n;
  }
  static std::uint32_t Relation(std::uint32_t mef, std::uint32_t matiere, std::uint32_t effectif,
                                std::uint32_t classe, std::uint32_t dedoublee = 0, std::uint32_t parGroupe = 0) {
    EXPECT_TRUE(RMM::CreerRelationMatiereMEF(0, matiere, mef, false));
    const std::uint32_t n = RMM::Unite().NumeroCourant();
    TRelationMatiereMEF& r = *RMM::Unite().Tampon();
    r.Effectif = effectif;
    r.EffectifParGroupe = parGroupe;
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    EXPECT_TRUE(Xi::Modifier(RMM::Unite().Handle()));
    return n;
  }
  SM::TLignesServicesMEF Construire(const std::vector<std::uint32_t>& mefs, const SM::TOptions& o, int lignesParPage,
                                   bool noirEtBlanc = false) {
    SM::TLignesServicesMEF lignes(lignesParPage);
    SM::TLongueurs longueurs;
    EXPECT_TRUE(SM::ConstruireLignes(mefs, o, {}, XeConstantes::JeuCouleurs(0), noirEtBlanc, lignes, longueurs));
    return lignes;
  }
  ReponsesScriptees reponses_;
  std::uint32_t maths_ = 0, francais_ = 0, latin_ = 0, physique_ = 0, a_ = 0, b_ = 0, latinA_ = 0;
};

// A line as "<kind>:<text>": "T:" a formation's title, "H" the two header
// lines, "G:" a group's title, the subject of a service, "-" a blank.
std::vector<std::string> DecrireServices(const SM::TLignesServicesMEF& lignes) {
  std::vector<std::string> v;
  for (const SM::TLigneServiceMEF& l : lignes.Lignes()) {
    switch (l.Genre) {
      case 0: v.push_back("H0"); break;
      case 1: v.push_back("H1"); break;
      case 2: v.push_back("T:" + l.Titre); break;
      case 3: v.push_back(l.Matiere); break;
      case 4: v.push_back("G:" + l.Matiere); break;
      default: v.push_back("-"); break;
    }
  }
  return v;
}

std::vector<std::string> BlancsServices(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "-"); }
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ImpressionServicesMEF, TheListsAndTheirPagesFollowTheOptions) {
  const std::string A = "T:Seconde générale", B = "T:Seconde technologique";
  const std::string Asuite = A + "  (suite)";
  SM::TOptions parMEF, parPage, sansDesactives, pourTous, pourTousSansDesactives;
  parPage.UnMEFParPage = true;
  sansDesactives.AvecServicesDesactives = false;
  pourTous.UneListeParMEF = false;
  pourTousSansDesactives = pourTous;
  pourTousSansDesactives.AvecServicesDesactives = false;
  const std::string communes = "G:" + Traduction::Traduire("FicDetailMEFMatieresCommunes");
  struct TCas {
    const char* Nom;
    std::vector<std::uint32_t> Mefs;
    SM::TOptions Options;
    int LignesParPage;
    std::vector<std::string> Attendu;
  };
  // In each formation the active services by subject, then the switched-off.
  const std::vector<TCas> cas = {
      {"a list a formation, a blank between", {a_, b_}, parMEF, 20,
       std::vector<std::string>{A, "-", "H0", "H1", "Français", "Mathématiques", "Latin", "-", B, "-", "H0", "H1",
                                "Français", "Physique", "-"}},
      {"a formation a page", {a_, b_}, parPage, 20,
       std::vector<std::string>{A, "-", "H0", "H1", "Français", "Mathématiques", "Latin"} + BlancsServices(13) +
           std::vector<std::string>{B, "-", "H0", "H1", "Français", "Physique"} + BlancsServices(14)},
      // Pages of 10: B's list and its blank leave 3 lines, too few for A's
      // title, blank and headers and a service: the page is completed first.
      {"a list that would start at a page's foot", {b_, a_}, parMEF, 10,
       std::vector<std::string>{B, "-", "H0", "H1", "Français", "Physique", "-"} + BlancsServices(3) +
           std::vector<std::string>{A, "-", "H0", "H1", "Français", "Mathématiques", "Latin", "-"}},
      // Pages of 6: A's list goes on to the next page under its title again.
      {"a list over two pages", {a_}, parMEF, 6,
       std::vector<std::string>{A, "-", "H0", "H1", "Français", "Mathématiques", Asuite, "-", "H0", "H1", "Latin",
                                "-"}},
      // Ending on a page's last line, no blank after it; the next list at the
      // top of the next page.
      {"a list ending a page", {a_, b_}, parMEF, 7,
       std::vector<std::string>{A, "-", "H0", "H1", "Français", "Mathématiques", "Latin", B, "-", "H0", "H1",
                                "Français", "Physique", "-"}},
      {"switched-off services left out", {a_, b_}, sansDesactives, 20,
       std::vector<std::string>{A, "-", "H0", "H1", "Français", "Mathématiques", "-", B, "-", "H0", "H1", "Français",
                                "Physique", "-"}},
      // One list: the shared French under the common subjects, then each
      // formation's own; no title for two formations.
      {"one list for all", {a_, b_}, pourTous, 20,
       {"H0", "H1", communes, "Français", "G:Seconde générale", "Mathématiques", "Latin",
        "G:Seconde technologique", "Physique"}},
      // Pages of 5: the headers again, the group carried over "(suite)".
      {"one list over pages", {a_, b_}, pourTous, 5,
       {"H0", "H1", communes, "Français", "G:Seconde générale", "H0", "H1", "G:Seconde générale   (suite)",
        "Mathématiques", "Latin", "H0", "H1", "G:Seconde technologique", "Physique"}},
      {"one list of one formation has its title", {a_}, pourTousSansDesactives, 20,
       {A, "-", "H0", "H1", "Français", "Mathématiques"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(DecrireServices(Construire(c.Mefs, c.Options, c.LignesParPage)), c.Attendu);
  }
}

TEST_F(ImpressionServicesMEF, AFormationAllSwitchedOffIsSkippedWhenTheyAreLeftOut) {
  SM::TOptions o;
  o.AvecServicesDesactives = false;
  // B's two services switched off: B prints nothing, not even its title.
  std::vector<std::uint32_t> deB;
  RMM::ParcourirRelationsMatiereMEFDuMEF(b_, [&] {
    deB.push_back(RMM::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t r : deB) ASSERT_TRUE(RMM::ModifierDesactiveeRelationMatiereMEF(r, true));
  const auto v = DecrireServices(Construire({a_, b_}, o, 20));
  EXPECT_EQ(v, (std::vector<std::string>{"T:Seconde générale", "-", "H0", "H1", "Français", "Mathématiques", "-"}));
}

// The service lines: pupils above the formation's head count in red, the
// shared service's disagreeing group sizes "XX" in red and its pupils cell
// shaded, the switched-off service shaded (its active cell too in black and
// white), a service split in sub-services printing its subject alone and
// its sub-services in italics.
TEST_F(ImpressionServicesMEF, TheLinesOfAServiceTellItsState) {
  const TCouleur ombre = XeConstantes::JeuCouleurs(0).Couleurs[1];
  const TCouleur ombreNB = XeConstantes::JeuCouleurs(1).Couleurs[1];
  const auto ligne = [](const SM::TLignesServicesMEF& l, const std::string& matiere, int rang = 1) {
    const SM::TLigneServiceMEF* trouvee = nullptr;
    for (const SM::TLigneServiceMEF& x : l.Lignes())
      if (x.Genre == 3 && x.Matiere == matiere && --rang == 0) {
        trouvee = &x;
        break;
      }
    EXPECT_NE(trouvee, nullptr) << matiere;
    return trouvee ? *trouvee : SM::TLigneServiceMEF{};
  };
  {
    const SM::TLignesServicesMEF l = Construire({a_}, SM::TOptions{}, 40);
    const SM::TLigneServiceMEF ma = ligne(l, "Mathématiques"), fr = ligne(l, "Français"), la = ligne(l, "Latin");
    EXPECT_EQ(ma.Effectif, "100");
    EXPECT_EQ(ma.CouleurTexte, SM::Rouge);  // 100 pupils in a formation of 30
    EXPECT_EQ(fr.CouleurTexte, SM::Noir);
    EXPECT_EQ(fr.DureeClasse, "4h00");
    EXPECT_EQ(fr.DureeDedoublee, "1h00");
    EXPECT_EQ(fr.DureeReduite, "");
    EXPECT_EQ(fr.DureeEleve, "5h00");
    EXPECT_EQ(fr.EffectifParGroupe, "25");
    EXPECT_EQ(ma.Fonds, (std::array<TCouleur, 5>{SM::Blanc, SM::Blanc, SM::Blanc, SM::Blanc, SM::Blanc}));
    EXPECT_FALSE(la.Actif);
    EXPECT_EQ(la.Fonds, (std::array<TCouleur, 5>{SM::Blanc, ombre, ombre, ombre, ombre}));
    const SM::TLignesServicesMEF nb = Construire({a_}, SM::TOptions{}, 40, true);
    EXPECT_EQ(ligne(nb, "Latin").Fonds, (std::array<TCouleur, 5>{ombreNB, ombreNB, ombreNB, ombreNB, ombreNB}));
  }
  {
    SM::TOptions tous;
    tous.UneListeParMEF = false;
    const SM::TLignesServicesMEF l = Construire({a_, b_}, tous, 40);
    const SM::TLigneServiceMEF fr = ligne(l, "Français");
    EXPECT_EQ(fr.Effectif, "70");
    EXPECT_EQ(fr.EffectifParGroupe, "XX");
    EXPECT_EQ(fr.CouleurEffectifParGroupe, SM::Rouge);
    EXPECT_EQ(fr.CouleurTexte, SM::Noir);  // a shared service is no formation's
    EXPECT_EQ(fr.Fond(5), ombre);
    EXPECT_EQ(ligne(l, "Mathématiques").CouleurTexte, SM::Rouge);  // A's, read by its rank
    EXPECT_EQ(ligne(l, "Physique").CouleurTexte, SM::Noir);
  }
  // Physics split in two sub-services.
  std::uint32_t physique = 0;
  RMM::ParcourirRelationsMatiereMEFDuMEF(b_, [&] {
    if (RMM::Unite().Tampon()->Matiere == physique_) physique = RMM::Unite().NumeroCourant();
    return physique != 0;
  });
  ASSERT_NE(physique, 0u);
  ASSERT_TRUE(RMM::Unite().AllerA(physique));
  ASSERT_TRUE(RMM::CreerFilleRelationMatiereMEFCourante());
  ASSERT_TRUE(RMM::Unite().AllerA(physique));
  ASSERT_TRUE(RMM::CreerFilleRelationMatiereMEFCourante());
  const SM::TLignesServicesMEF l = Construire({b_}, SM::TOptions{}, 40);
  std::vector<std::string> v = DecrireServices(l);
  EXPECT_EQ(v, (std::vector<std::string>{"T:Seconde technologique", "-", "H0", "H1", "Français", "Physique", "Physique",
                                         "Physique", "-"}));
  const SM::TLigneServiceMEF mere = ligne(l, "Physique", 1), fille = ligne(l, "Physique", 2);
  EXPECT_TRUE(mere.AvecSousServices);
  EXPECT_EQ(mere.Effectif, "");
  EXPECT_EQ(mere.DureeClasse, "");
  EXPECT_TRUE(fille.SousService);
  EXPECT_TRUE(fille.Italique);
  EXPECT_EQ(fille.DureeClasse, "2h00");
  EXPECT_EQ(fille.Fond(4), ombre);
}

// The options from the print's record: the defaults at first use; a
// formation a page never without a list a formation, whatever was saved;
// the form keeps them across a restart.
TEST(OptionsImpressionServicesMEF, SavedBytesAndTheirRule) {
  struct TCas {
    std::vector<std::uint8_t> Octets;
    std::vector<std::uint8_t> Relus;
  };
  const std::vector<TCas> cas = {
      {{}, {0, 1, 1, 1, 1, 1}},
      {{1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}},
      {{1, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 0}},  // forced off
      {{0, 0, 1, 0, 1, 0}, {0, 0, 1, 0, 1, 0}},
  };
  for (const TCas& c : cas) EXPECT_EQ(SM::TOptions::DepuisOctets(c.Octets).Octets(), c.Relus);
}

TEST_F(ImpressionServicesMEF, TheFormKeepsItsOptionsAndForcesOneFormationAPageOff) {
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  WinImpression::CreerTableParametres();
  {
    TFicheImpStructureMEFServices f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    EXPECT_FALSE(f.Imprimante->ChoixTout->isEnabled());
    EXPECT_EQ(f.MEFsAImprimer(), (std::vector<std::uint32_t>{a_, b_}));
    EXPECT_TRUE(f.CheckBoxUneListeParMEF->isChecked());
    EXPECT_TRUE(f.CheckBoxUnMEFParPage->isEnabled());
    f.CheckBoxUnMEFParPage->setChecked(true);
    f.CheckBoxAvecModalite->setChecked(false);
    // One list for all: a formation a page unchecked and disabled.
    f.CheckBoxUneListeParMEF->setChecked(false);
    EXPECT_FALSE(f.CheckBoxUnMEFParPage->isChecked());
    EXPECT_FALSE(f.CheckBoxUnMEFParPage->isEnabled());
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(SM::NumeroImpression);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(std::vector<std::uint8_t>(p->Octets.begin() + 1004, p->Octets.begin() + 1010),
            (std::vector<std::uint8_t>{0, 1, 1, 1, 0, 0}));
  Registre::Finaliser();
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  {
    TFicheImpStructureMEFServices f;
    EXPECT_FALSE(f.CheckBoxUneListeParMEF->isChecked());
    EXPECT_FALSE(f.CheckBoxAvecModalite->isChecked());
    EXPECT_FALSE(f.CheckBoxUnMEFParPage->isEnabled());
  }
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

// The widths: on a wide page the figures at their measure and the rest to
// the texts (a third to the discipline); on a narrow one the figures
// shrunk to share it, the texts what is left; never below zero.
TEST(LargeursImpressionServicesMEF, WideAndNarrowPages) {
  using C = SM::TColonne;
  const SM::TLongueurs longueurs{10, 4};
  const auto largeur = [](const std::vector<SM::TLargeurColonne>& v, C c) {
    for (const auto& x : v)
      if (x.Colonne == c) return x.Largeur;
    return -1.0;
  };
  const auto somme = [](const std::vector<SM::TLargeurColonne>& v) {
    double s = 0;
    for (const auto& x : v) s += x.Largeur;
    return s;
  };
  SM::TOptions o;
  // w 20, V 30: H 120, P 100, L 220, M 75, S 174, D 69, A 51 (colour);
  // E = 8 x 120 + 220 + 100 + 75 + 51 + 174 + 69 = 1649.
  std::vector<SM::TLargeurColonne> v = SM::Largeurs(2000, 20, 30, o, false, longueurs);
  EXPECT_EQ(v.size(), 14u);
  EXPECT_EQ(largeur(v, C::DureeClasse), 120);
  EXPECT_EQ(largeur(v, C::MinMaxSource), 220);
  EXPECT_EQ(largeur(v, C::Actif), 51);
  EXPECT_EQ(largeur(v, C::Discipline), 69 + 117);  // 351 / 3
  EXPECT_EQ(largeur(v, C::Matiere), 174 + 234);
  EXPECT_EQ(somme(v), 2000);
  // Without the source hours, weighting and modality: 5 hour columns.
  SM::TOptions court;
  court.AvecHeuresGEP = court.AvecPonderation = court.AvecModalite = false;
  v = SM::Largeurs(2000, 20, 30, court, true, longueurs);
  EXPECT_EQ(v.size(), 9u);
  EXPECT_EQ(largeur(v, C::Actif), 121);  // 7 x 0.58 x 30 in black and white
  EXPECT_EQ(largeur(v, C::ClasseSource), -1);
  // Narrow: 1000 < E; n = 14, H = min(120, 71) = 71, P = M = 47, L = 142,
  // A = 47; R = 1000 - 568 - 142 - 47 - 47 - 47 = 149.
  v = SM::Largeurs(1000, 20, 30, o, false, longueurs);
  EXPECT_EQ(largeur(v, C::DureeClasse), 71);
  EXPECT_EQ(largeur(v, C::Effectif), 47);
  EXPECT_EQ(largeur(v, C::MinMaxSource), 142);
  EXPECT_EQ(largeur(v, C::Discipline), 49);
  EXPECT_EQ(largeur(v, C::Matiere), 100);
  // A page narrower than the figures: no negative width.
  v = SM::Largeurs(100, 20, 30, o, false, longueurs);
  EXPECT_GE(largeur(v, C::Matiere), 0);
  EXPECT_GE(largeur(v, C::Discipline), 0);
}

// Too few lines a page: refused with the message, nothing built; the
// first page on paper, in colour, against its golden record.
TEST_F(ImpressionServicesMEF, TheFirstPageOnPaperAndAPageTooSmall) {
  {
    TQRVCLReport report;
    report.TaillePolice = 200;
    EXPECT_EQ(FicImpStructureMEFServices::PreparerLignes(report, {a_, b_}, SM::TOptions{}), -1);
    ASSERT_FALSE(reponses_.MessagesAffiches().empty());
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    SM::TLignesServicesMEF quatre(4);
    SM::TLongueurs longueurs;
    EXPECT_FALSE(SM::ConstruireLignes({a_}, SM::TOptions{}, {}, XeConstantes::JeuCouleurs(0), false, quatre, longueurs));
    EXPECT_TRUE(quatre.Vide());
  }
  TQRVCLReport report;
  const int n = FicImpStructureMEFServices::PreparerLignes(report, {a_, b_}, SM::TOptions{});
  ASSERT_GT(n, 0);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n)));
  EXPECT_EQ(static_cast<int>(report.NombrePages), 1);
  const std::vector<std::string> textes = TextesDesCellules(report, 1);
  for (const char* t : {"Seconde générale", "Seconde technologique", "Mathématiques", "Physique", "GEP", "4h00"})
    EXPECT_NE(std::find(textes.begin(), textes.end(), t), textes.end()) << t;
  ComparerAuTexteDore(report.EnregistrementPage(1), "services-formations.txt");
  VerifierPdfDeListe(report);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// A formation's title: its code, then each printed column of the
// formations list in rank order ("-" for no students per class); the
// columns from the column table's printed records of the formations print.
TEST_F(ImpressionServicesMEF, TheTitleNamesThePrintedColumns) {
  using Traduction::Traduire;
  ASSERT_TRUE(WinMEF::Unite().AllerA(a_));
  WinMEF::Unite().Tampon()->EffectifParClasse = 0;
  ASSERT_TRUE(Xi::Modifier(WinMEF::Unite().Handle()));
  const std::string code = Traduire("WinColonCode1MEFCourt") + " : 20010";
  struct TCas {
    std::vector<std::string> Colonnes;
    std::string Attendu;
  };
  const std::vector<TCas> cas = {
      {{}, code},
      {{"ColEffectifMEF"}, code + " - " + Traduire("WinColonEffectifMEFCourt") + " : 30"},
      {{"ColCode2MEF", "ColEffectifMEFParClasse"},
       code + " - " + Traduire("WinColonCode2MEFCourt") + " : 001 - " + Traduire("WinColonEffectifMEFParClasseCourt") +
           " : -"},
      {{"ColLibelleMEF"}, code},  // the label is the title's left half
  };
  for (const TCas& c : cas) EXPECT_EQ(SM::DetailTitreMEF(a_, c.Colonnes), c.Attendu);
  if (!WinColon::Table()) WinColon::CreerTableColonnes(true);
  TTableColonnes& t = *WinColon::Table();
  std::vector<std::string> attendues;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> avant;
  for (const std::uint32_t n : t.ParRang(3, 13)) {
    TColonneListe& c = *t.Article(n);
    avant.emplace_back(n, c.Options);
    const bool imprimee = c.Nom.str() == "ColNiveauMEF" || c.Nom.str() == "ColEffectifMEF";
    c.Options = static_cast<std::uint8_t>(imprimee ? c.Options | 2 : c.Options & ~2);
    if (imprimee) attendues.push_back(c.Nom.str());
  }
  EXPECT_EQ(attendues.size(), 2u);
  EXPECT_EQ(SM::ColonnesTitreImprimees(), attendues);
  for (const auto& [n, options] : avant) t.Article(n)->Options = options;
}

// The columns a formation's title names are chosen in the panel's transfer
// lists: the printed ones in rank order, the label and the code red and
// never let out; a move is written back to the column table, so that the
// title and the next opening of the print follow it.
TEST_F(ImpressionServicesMEF, TheTitleColumnsAreChosenInTheTransferLists) {
  DossierTemporaire dossier;
  Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  WinImpression::CreerTableParametres();
  if (!WinColon::Table()) WinColon::CreerTableColonnes(true);
  TTableColonnes& t = *WinColon::Table();
  std::vector<std::pair<std::uint32_t, std::pair<std::int32_t, std::uint8_t>>> avant;
  for (const std::uint32_t n : t.ParRang(3, 13)) avant.push_back({n, {t.Article(n)->Rang, t.Article(n)->Options}});
  const auto noms = [&t](const TListeNumeros& l) {
    std::vector<std::string> v;
    for (std::uint32_t i = 1; i <= l.Nombre; ++i) v.push_back(t.Article(l.Valeur(i))->Nom.str());
    return v;
  };
  const auto numero = [&t](const char* nom) {
    for (const std::uint32_t n : t.ParRang(3, 13))
      if (t.Article(n)->Nom.str() == nom) return n;
    return std::uint32_t{0};
  };
  {
    TFicheImpStructureMEFServices f;
    TXeSkinTransfert& z = *f.Imprimante->ZemSelection;
    EXPECT_EQ(noms(z.ElementsDestination()), SM::ColonnesTitreImprimees());
    // The six columns a title can name, the placeholder none of them.
    EXPECT_EQ(z.ElementsOrigine().Nombre + z.ElementsDestination().Nombre, 6u);
    ASSERT_TRUE(f.Imprimante->OnZemSelectionSurRequetePassage);
    for (const char* nom : {"ColLibelleMEF", "ColCode1MEF", "ColEffectifMEF", "ColNiveauMEF"}) {
      ASSERT_NE(numero(nom), 0u) << nom;
      EXPECT_EQ(f.Imprimante->OnZemSelectionSurRequetePassage(z, numero(nom)), !SM::EstColonneTitreObligatoire(nom))
          << nom;
    }
    // Every column printed, then none: the label and the code stay.
    z.PasserTout();
    EXPECT_EQ(z.ElementsOrigine().Nombre, 0u);
    const std::vector<std::string> toutes = noms(z.ElementsDestination());
    EXPECT_EQ(std::count(toutes.begin(), toutes.end(), "ColMEFBidon"), 0);
    EXPECT_EQ(SM::ColonnesTitreImprimees(), toutes);
    z.PasserAucun();
    std::vector<std::string> restees = SM::ColonnesTitreImprimees();
    EXPECT_EQ(noms(z.ElementsDestination()), restees);
    std::sort(restees.begin(), restees.end());
    EXPECT_EQ(restees, (std::vector<std::string>{"ColCode1MEF", "ColLibelleMEF"}));
    EXPECT_EQ(SM::DetailTitreMEF(a_, SM::ColonnesTitreImprimees()),
              Traduction::Traduire("WinColonCode1MEFCourt") + " : 20010");
    // Moved in one by one, in the order chosen.
    for (const char* nom : {"ColCode2MEF", "ColEffectifMEF"}) {
      for (std::uint32_t i = 1; i <= z.ElementsOrigine().Nombre; ++i)
        if (t.Article(z.ElementsOrigine().Valeur(i))->Nom.str() == nom) z.ListeOrigine()->SelectionnerLigne(static_cast<int>(i));
      z.PasserSelectionVersDestination();
    }
  }
  {
    TFicheImpStructureMEFServices f;
    const std::vector<std::string> attendues = noms(f.Imprimante->ZemSelection->ElementsDestination());
    EXPECT_EQ(attendues, SM::ColonnesTitreImprimees());
    ASSERT_EQ(attendues.size(), 4u);
    EXPECT_EQ(attendues[2], "ColCode2MEF");
    EXPECT_EQ(attendues[3], "ColEffectifMEF");
  }
  for (const auto& [n, r] : avant) {
    t.Article(n)->Rang = r.first;
    t.Article(n)->Options = r.second;
  }
  Registre::Finaliser();
  Registre::DefinirFichierReglages("");
}

}  // namespace
}  // namespace zem::tests
