// What the council print takes from the base: the councils of the session
// to print (every one, the extracted, the selected, in the session's
// order), a council's texts, its president in the table's heading, and the
// people its convocation names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/lists/EcoleConseils.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinCivilite.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpConseilsListeSessionEtConseil.h"
#include "print/lists/FicImpListeColonne.h"
#include "ui/skin/XeSkinTransfert.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"
#include "print/plannings/WinImpression.h"
#include "app/noyau/WinArborescence.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

namespace zem::tests {
namespace {

namespace C = WinImpConseilsListeSessionEtConseil;

class DonneesConseils : public EcoleConseils {
 protected:
  void SetUp() override {
    EcoleConseils::SetUp();
    ASSERT_TRUE(WinCivilite::CreerCivilite("Dr"));
    const std::uint32_t dr = WinCivilite::Unite().NumeroCourant();
    ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("DURAND"));
    president_ = WinPresidentConseil::Unite().NumeroCourant();
    WinPresidentConseil::Unite().Tampon()->Civilite = dr;
    ASSERT_TRUE(Xi::Modifier(WinPresidentConseil::Unite().Handle()));
    // The 6A council chaired, both on the session's first place.
    Placer(conseils_[0], 0);
    Placer(conseils_[1], 0);
    ASSERT_TRUE(WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseils_[0]].Cours));
    WinCours::Unite().Tampon()->PresidentConseil = president_;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    ASSERT_TRUE(WinClasse::Unite().AllerA(classes_[0]));
    WinClasse::Unite().Tampon()->ProfPrincipal = profs_[0];
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
    ASSERT_TRUE(WinSessionConseil::Unite().AllerA(session_));
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
  }
  void TearDown() override {
    if (table_) WinImpression::DetruireTableParametres();
  }
  // A page of a layout written to a PDF and read back.
  std::string Page(std::uint8_t choix) {
    TFicheImpConseilsListeSessionEtConseil f;
    (choix == 0 ? f.RBChoixImpListe : choix == 1 ? f.RBChoixImpTableau : f.RBChoixImpConvoc)->click();
    TQRVCLReport report;
    EXPECT_TRUE(f.PreparerReport(report));
    const std::string pdf = dossier_.fichier("conseils" + std::to_string(choix) + ".pdf");
    EXPECT_TRUE(report.EcrirePdf(pdf));
    report.LibererBandes();
    return SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  }
  std::uint32_t president_ = 0;
  bool table_ = false;
};

TEST_F(DonneesConseils, TheCouncilsToPrintFollowTheSessionsOrder) {
  const std::vector<std::uint32_t> tous = C::ConseilsAImprimer(0, {});
  ASSERT_EQ(tous.size(), 2u);
  EXPECT_EQ(C::ConseilsAImprimer(2, {tous[1]}), std::vector<std::uint32_t>{tous[1]});
  EXPECT_EQ(C::ConseilsAImprimer(2, {tous[1], tous[0]}), tous);
  EXPECT_TRUE(C::ConseilsAImprimer(2, {}).empty());
}

// The councils printed are the session's the councils window shows, even
// when something has since moved the sessions table to another record.
TEST_F(DonneesConseils, TheCouncilsPrintedAreThoseOfTheSessionTheWindowShows) {
  const TDateTime debut = WinSessionConseil::Unite().Vue()[session_].DateDebut;
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T2", debut + 7, debut + 11));
  const std::uint32_t t2 = WinSessionConseil::Unite().NumeroCourant();
  WinConseilDeClasse::TParamCreationConseil p;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(t2, p));
  ASSERT_EQ(p.ConseilsCrees.size(), 1u);
  struct Remise {
    ~Remise() { WinAffSessionConseil::ChoisirSession(0); }
  } remise;
  for (const auto& [choisie, attendus] :
       {std::pair{session_, conseils_}, std::pair{t2, p.ConseilsCrees}}) {
    WinAffSessionConseil::ChoisirSession(choisie);
    ASSERT_TRUE(WinSessionConseil::Unite().AllerA(choisie == t2 ? session_ : t2));
    EXPECT_EQ(C::SessionImprimee(), choisie);
    EXPECT_EQ(C::ConseilsAImprimer(0, {}), attendus);
    EXPECT_EQ(WinSessionConseil::Unite().NumeroCourant(), choisie);
  }
}

// The list print's sort column: the class ("2"), the president ("8": a
// council without one last), and for the main teacher the councils list's
// own column, whose keys stay as they were.
TEST_F(DonneesConseils, TheListPrintSortsByItsColumnAndLeavesTheListsKeys) {
  namespace AC = WinAffConseilDeClasse;
  const std::uint32_t a = conseils_[0], b = conseils_[1];  // 6A chaired, 5B
  const std::string avant = AC::ColonneTri();
  const std::uint32_t cleA = WinConseilDeClasse::Unite().Vue()[a].ValeurTri;
  struct Cas {
    const char* nom;
    std::uint8_t colonne;
    std::string colonneListe;
    std::vector<std::uint32_t> attendu;
  };
  const Cas cas[] = {
      {"by class", 1, "8", {b, a}},
      {"by president", 7, "2", {a, b}},
      {"main teacher: the list's column (class)", 9, "2", {b, a}},
      {"main teacher: the list's column (president)", 9, "8", {a, b}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    AC::ColonneTri() = c.colonneListe;
    std::vector<std::uint32_t> v{a, b};
    C::TrierConseilsPourLaListe(v, c.colonne);
    EXPECT_EQ(v, c.attendu);
    std::vector<std::uint32_t> w{b, a};
    C::TrierConseilsPourLaListe(w, c.colonne);
    EXPECT_EQ(w, c.attendu);
  }
  AC::ColonneTri() = avant;
  EXPECT_EQ(WinConseilDeClasse::Unite().Vue()[a].ValeurTri, cleA);
}

TEST_F(DonneesConseils, ACouncilsTextsAndItsTableCells) {
  const TConseilImprime d = C::DonneesConseil(conseils_[0], WinPeriode::AnneeComplete);
  EXPECT_EQ(d.Classes, "6A");
  EXPECT_EQ(d.ClassesAnnee, "6A");
  EXPECT_EQ(d.Date, EncodeDate(2025, 11, 17));
  EXPECT_EQ(d.Place, 0u);
  EXPECT_EQ(d.NumeroPresident, president_);
  EXPECT_EQ(d.President, "DURAND");
  EXPECT_EQ(d.ProfesseursAffiches, std::vector<std::uint32_t>{profs_[0]});
  EXPECT_EQ(d.ProfPrincipal, WinClasse::ProfPrincipalClasse(classes_[0]));
  EXPECT_FALSE(d.ProfPrincipal.empty());
  EXPECT_EQ(C::LibellePresident(president_), "Dr DURAND");
  EXPECT_EQ(C::LibellePresident(0), "");

  std::vector<TConseilImprime> conseils;
  for (std::uint32_t c : C::ConseilsAImprimer(0, {}))
    conseils.push_back(C::DonneesConseil(c, WinPeriode::AnneeComplete));
  TLignesTableauConseils lignes(30);
  C::RemplirLignesTableau(conseils, TOptionsConseils{}, &C::LibellePresident, lignes);
  ASSERT_GE(lignes.Nombre(), 2u);
  EXPECT_EQ(lignes[1].Cellules[0], std::vector<std::string>{"Aucun"});
  EXPECT_EQ(lignes[1].Cellules[1], std::vector<std::string>{"Dr DURAND"});
  ASSERT_EQ(lignes[2].Cellules[1].size(), 1u);
  EXPECT_EQ(lignes[2].Cellules[1][0].substr(0, 3), "6A ");
  EXPECT_EQ(lignes[2].Cellules[1][0].size(), 33u);
  ASSERT_EQ(lignes[2].Cellules[0].size(), 1u);
  EXPECT_EQ(lignes[2].Cellules[0][0].substr(0, 2), "5B");
}

TEST_F(DonneesConseils, AConvocationNamesThePresidentTheMainTeacherAndTheTeachers) {
  TOptionsConseils o;
  const TConvocationImprimee d = C::DonneesConvocation(conseils_[0], WinPeriode::AnneeComplete, o);
  EXPECT_EQ(d.Classes, "6A");
  // Without the day's name the date keeps its leading blank.
  EXPECT_EQ(d.LigneDate.rfind("le  17/11/2025 - ", 0), 0u) << d.LigneDate;
  EXPECT_EQ(d.President, "Dr DURAND");
  EXPECT_EQ(d.ProfPrincipal, WinProfesseur::LibelleProfesseur(profs_[0], 9));
  ASSERT_EQ(d.Professeurs.size(), 1u);
  EXPECT_EQ(d.Professeurs[0].first, WinProfesseur::LibelleProfesseur(profs_[0], 9));
  // The subject he teaches the class after him, unless not asked for.
  EXPECT_EQ(d.Professeurs[0].second, "Physique");
  o.ImprimerMatieres = false;
  EXPECT_EQ(C::DonneesConvocation(conseils_[0], WinPeriode::AnneeComplete, o).Professeurs[0].second, "");
  // The council not placed: its date line is its duration alone.
  Placer(conseils_[1], -1, 0);
  const TConvocationImprimee n = C::DonneesConvocation(conseils_[1], WinPeriode::AnneeComplete, o);
  EXPECT_EQ(n.LigneDate.rfind("Durée :", 0), 0u) << n.LigneDate;
  EXPECT_TRUE(n.President.empty());
}

// The texts of a page in their order.
void DansLOrdre(const std::string& page, std::initializer_list<const char*> textes) {
  std::size_t depuis = 0;
  for (const char* t : textes) {
    const std::size_t p = page.find(t, depuis);
    ASSERT_NE(p, std::string::npos) << t << "\n" << page;
    depuis = p + 1;
  }
}

TEST_F(DonneesConseils, APageOfEachLayoutReadBackFromPdf) {
  // The list: its chosen columns in their order, the colour left out, the
  // councils by class (the default sort column).
  C::OrdonnerColonnesConseil({"ColListeConseilClasse", "ColListeConseilPresident",
                              "ColListeConseilDate"});
  DansLOrdre(Page(0), {"Classe", "Pr", "Date", "5B", "6A", "DURAND", "17/11/25"});
  // The table: the presidents' names and the cells with their rooms.
  DansLOrdre(Page(1), {"Date", "Heure", "Aucun", "Dr DURAND", "5B", "6A"});
  // The convocation of 6A: its president, main teacher and teachers.
  DansLOrdre(Page(2), {"6A", "17/11/2025", "sident :", "Dr DURAND", "Professeur principal :",
                       "Professeurs :"});
}

// The user drags a column in the organiser: the list prints it in its new
// place.
TEST_F(DonneesConseils, ADraggedColumnIsPrintedInItsNewPlace) {
  C::OrdonnerColonnesConseil({"ColListeConseilClasse", "ColListeConseilPresident",
                              "ColListeConseilDate"});
  C::EnregistrerOrdreColonnesConseil({"ColListeConseilDate", "ColListeConseilClasse",
                                      "ColListeConseilPresident"});
  DansLOrdre(Page(0), {"Date", "Classe", "Pr", "17/11/25", "5B", "17/11/25", "6A", "DURAND"});
}

// One list per teacher: the teacher is written over the page by the first
// column placed, which in black and white is not the colour column even
// when it comes first.
TEST_F(DonneesConseils, EachTeachersListIsHeadedByHimInBlackAndWhiteToo) {
  C::OrdonnerColonnesConseil({"ColListeConseilCouleur", "ColListeConseilClasse"});
  C::Options() = TOptionsConseils{};
  C::Options().UneListeParProf = true;
  FicImpConseilsListeSessionEtConseil::EcrireOptions(C::Options());
  for (const bool noir : {false, true}) {
    SCOPED_TRACE(noir);
    TFicheImpConseilsListeSessionEtConseil f;
    f.RBChoixImpListe->click();
    ASSERT_TRUE(f.CheckBoxUneListeParProf->isChecked());
    f.Imprimante->SetImprimerNoirEtBlanc(noir);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    const std::string pdf = dossier_.fichier(std::string("prof") + (noir ? "nb" : "c") + ".pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    report.LibererBandes();
    EXPECT_NE(TexteDePagePdf(pdf, 1).find("Curie"), std::string::npos) << TexteDePagePdf(pdf, 1);
  }
}

// The list's organisation zone on the form: its columns are the printed
// ones in rank order; a column dragged there moves in the transfer panel's
// printed list and in the print; a typed width is the column's; the sort
// cursor put on the main teacher records 9; the other layouts hide it.
TEST_F(DonneesConseils, TheFormsOrganisationZoneOrdersSizesAndSortsTheListsColumns) {
  C::OrdonnerColonnesConseil({"ColListeConseilClasse", "ColListeConseilPresident",
                              "ColListeConseilDate", "ColListeConseilProfPrincipal"});
  TFicheImpConseilsListeSessionEtConseil f;
  f.RBChoixImpListe->click();
  ASSERT_NE(f.Organiseur, nullptr);
  QTableWidget& liste = *f.Organiseur->ListeImpRessource;
  EXPECT_FALSE(f.Organiseur->GroupBoxZoneImprimee->isHidden());
  const auto nomDe = [&](int colonne) {
    return C::MagasinColonnesConseil().Nom(liste.horizontalHeaderItem(colonne)->data(Qt::UserRole).toUInt());
  };
  ASSERT_EQ(liste.columnCount(), 4);
  EXPECT_EQ(nomDe(0), "ColListeConseilClasse");
  EXPECT_EQ(nomDe(3), "ColListeConseilProfPrincipal");
  // The date dragged to the front.
  liste.horizontalHeader()->moveSection(2, 0);
  EXPECT_EQ(nomDe(0), "ColListeConseilDate");
  const TXeSkinTransfert& t = *f.Imprimante->ZemSelection;
  std::vector<std::string> destination;
  for (std::uint32_t i = 1; i <= t.ElementsDestination().Nombre; ++i)
    destination.push_back(C::MagasinColonnesConseil().Nom(t.ElementsDestination().Valeur(i)));
  EXPECT_EQ(destination, (std::vector<std::string>{"ColListeConseilDate", "ColListeConseilClasse",
                                                   "ColListeConseilPresident",
                                                   "ColListeConseilProfPrincipal"}));
  // 48 mm typed over the class.
  f.Organiseur->LargeurSaisie(1, "48");
  TColonneConseil classe{};
  ASSERT_TRUE(C::ChercherColonneConseil("ColListeConseilClasse", classe));
  EXPECT_EQ(classe.Largeur, WinImpListeColonneImpression::LargeurEnPixels(48, f.Organiseur->Portrait()));
  // The sort cursor on the main teacher.
  f.Organiseur->PlacerCurseurTri(1, 3);
  EXPECT_EQ(C::Options().ColonneTri, 9);
  EXPECT_EQ(FicImpConseilsListeSessionEtConseil::LireOptions(0).ColonneTri, 9);
  EXPECT_EQ(f.Organiseur->ColonneDuCurseurTri(1), 3);
  {
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    const std::string pdf = dossier_.fichier("organisation.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    report.LibererBandes();
    DansLOrdre(SansBlancsRepetes(TexteDePagePdf(pdf, 1)), {"Date", "Classe", "Pr", "17/11/25"});
  }
  f.RBChoixImpTableau->click();
  EXPECT_TRUE(f.Organiseur->GroupBoxZoneImprimee->isHidden());
}

// The organiser's sort cursor put on a column records the column's
// catalogue index for the three layouts.
TEST_F(DonneesConseils, SortingTheOrganiserOnAColumnRecordsItsCatalogueIndex) {
  namespace F = FicImpConseilsListeSessionEtConseil;
  const std::pair<const char*, std::uint8_t> cas[] = {
      {"ColListeConseilProfPrincipal", 9}, {"ColListeConseilDate", 3}, {"ColListeConseilCouleur", 0}};
  for (const auto& [nom, indice] : cas) {
    SCOPED_TRACE(nom);
    F::TrierSurColonne(nom);
    EXPECT_EQ(C::Options().ColonneTri, indice);
    for (std::uint8_t k = 0; k < 3; ++k) EXPECT_EQ(F::LireOptions(k).ColonneTri, indice);
  }
}

// A column's head in a narrow list: the main teacher's title shortens in
// three steps, the others take their short title.
TEST_F(DonneesConseils, TheMainTeachersTitleShortensInTurnInANarrowColumn) {
  namespace F = FicImpConseilsListeSessionEtConseil;
  const auto sixParCaractere = [](const std::string& t) { return 6.0 * static_cast<double>(t.size()); };
  struct Cas {
    std::uint8_t colonne;
    double largeur;
    std::string attendu;
  };
  const Cas cas[] = {
      {C::ColProfPrincipal, 120, "Professeur principal"},
      {C::ColProfPrincipal, 119, "Prof. princ."},
      {C::ColProfPrincipal, 71, "Prof. P."},
      {C::ColProfPrincipal, 47, "PP"},
      {C::ColProfPrincipal, 3, "PP"},
      {C::ColPresident, 3, C::TitreCourt(C::ColPresident)},
      {C::ColPresident, 1000, C::TitreLong(C::ColPresident)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.colonne) + " at " + std::to_string(c.largeur));
    EXPECT_EQ(F::TitreColonneListe(c.colonne, c.largeur, sixParCaractere), c.attendu);
  }
}

TEST_F(DonneesConseils, TheColourColumnIsTitledByThePaletteAndLeftOffInBlackAndWhite) {
  C::OrdonnerColonnesConseil({"ColListeConseilCouleur", "ColListeConseilClasse"});
  for (const bool noir : {false, true}) {
    SCOPED_TRACE(noir);
    TFicheImpConseilsListeSessionEtConseil f;
    f.RBChoixImpListe->click();
    f.Imprimante->SetImprimerNoirEtBlanc(noir);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    ASSERT_FALSE(report.Pages.empty());
    EXPECT_EQ(report.Pages.front()->RecupereNombreColonnes(), noir ? 1 : 2);
    // In colour the column is titled by the palette picture, not by a text.
    const std::string page = report.EnregistrementPage(1);
    EXPECT_EQ(page.find("image") != std::string::npos, !noir) << page;
    EXPECT_EQ(page.find("Couleur"), std::string::npos) << page;
    report.LibererBandes();
  }
}

TEST_F(DonneesConseils, TheLayoutsOptionsGoToTheThreeRecordsAndComeBack) {
  C::Options() = TOptionsConseils{};
  {
    TFicheImpConseilsListeSessionEtConseil f;
    f.RBChoixImpTableau->click();
    EXPECT_EQ(C::Options().ChoixImpression, 1);
    EXPECT_EQ(f.Imprimante->NumeroImpression, 7010102u);
    EXPECT_FALSE(f.GroupBoxListeConseil->isVisibleTo(&f));
    EXPECT_TRUE(f.GroupBoxTableauConseil->isVisibleTo(&f));
    f.ComboBoxNbrePresidentParPage->setCurrentIndex(3);
    EXPECT_EQ(C::Options().NombrePresidentsParPage, 4);
  }
  for (std::uint8_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const TOptionsConseils o = FicImpConseilsListeSessionEtConseil::LireOptions(k);
    EXPECT_EQ(o.ChoixImpression, 1);
    EXPECT_EQ(o.NombrePresidentsParPage, 4);
  }
  // Opened again: the table and its presidents a page.
  C::Options() = TOptionsConseils{};
  C::Options().ChoixImpression = 1;
  TFicheImpConseilsListeSessionEtConseil g;
  EXPECT_TRUE(g.RBChoixImpTableau->isChecked());
  EXPECT_EQ(g.ComboBoxNbrePresidentParPage->currentIndex(), 3);
}

TEST_F(DonneesConseils, CtrlIOnTheCouncilsListOpensThisPrint) {
  WinImpression::Initialiser();
  FicImpConseilsListeSessionEtConseil::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("CONS", "CONS", "LISTE"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpConseilsListeSessionEtConseil");
  WinImpression::Finaliser();
}

}  // namespace
}  // namespace zem::tests
