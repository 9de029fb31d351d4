// The reference lists of the small editing window (the nomenclatures of the
// teachers' details and of the students' identity) as the user drives them:
// each creates, refuses a duplicate with its message and keeps the old value
// (a change refused by a unique key included), protects its default records,
// refuses a deletion for its first reason, asks before deleting, and keeps
// what was done through a save and a reopening.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "FicheParametreDeTest.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Times.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinProfesseur.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/lists/WinLstEdition.h"

namespace zem::tests {
namespace {

using Traduction::Traduire;
namespace E = WinLstEdition;

class XeListesReferences : public XeFicParametre {
 protected:
  static int LigneDe(TFicheSaisieParametresEnListe* page, const std::string& texte) {
    for (int r = 0; r < page->NombreLignes(); ++r)
      if (page->Texte(r, 0) == texte) return r;
    return -1;
  }
  std::string DernierTexte() const {
    return reponses_.Messages().empty() ? std::string() : reponses_.Messages().back().Texte;
  }
  void SauverEtRouvrir() {
    DossierTemporaire dossier;
    Registre::DefinirFichierReglages(dossier.fichier("registre.ini"));
    ASSERT_TRUE(generateur::EnregistrerBase(dossier.fichier("References.ZEM")));
    ASSERT_TRUE(generateur::ChargerBase(dossier.fichier("References.ZEM"), 0));
    Registre::DefinirFichierReglages("");
  }
};

struct CasReference {
  E::GenreListeEdition Genre;
  std::vector<std::string> Premier, Second;  // the texts of two new rows
  const char* CleDoublon;                    // a rename onto the first one
  int Colonne = 0;                           // the column renamed
};

const CasReference Listes[] = {
    {E::gleGrades, {"Certifié"}, {"Bi-admissible"}, "FicLstEditionModificationImpossibleGrade"},
    {E::gleModalitesAffectation, {"Provisoire"}, {"À l'année"},
     "FicLstSelectionModificationImpossibleMAff"},
    {E::gleModalitesService, {"Mi-temps annualisé"}, {"Partagé"},
     "FicLstSelectionModificationImpossibleMService"},
    {E::gleFonctions, {"CPE"}, {"Infirmier"}, "FicLstSelectionModificationImpossibleFonction"},
    {E::gleNaturesSupport, {"BMP Z"}, {"SNB Z"}, "FicLstSelectionModificationImpossibleNature"},
    {E::gleTypesEtablissement, {"EREA"}, {"SEGPA"},
     "FicLstSelectionModificationImpossibleTypeEtab"},
    {E::gleEtablissementsVS, {"Collège Jean Moulin"}, {"Lycée Victor Hugo"},
     "FicLstSelectionModificationImpossibleEtablissementVS"},
    {E::gleStatuts, {"Agent"}, {"Vacataire"}, "FicLstSelectionModificationImpossibleStatut"},
    // The students' identity lists: a change refused by a unique key is told.
    {E::gleLieux, {"Lyon"}, {"Brest"}, "WinConstNomDejaDansListe"},
    {E::gleNationalites, {"ITA", "Italie", "Italienne"}, {"ESP", "Espagne", "Espagnole"},
     "WinConstNomDejaDansListe", 1},
    {E::gleFormations, {"10010", "012", "2nde générale"}, {"10110", "012", "1ère générale"},
     "WinConstNomDejaDansListe"},
    {E::gleRegimes, {"Interne externé"}, {"Pensionnaire"}, "WinConstNomDejaDansListe"},
    {E::gleRegimesSortie, {"R1", "Sortie libre"}, {"R2", ""}, "WinConstNomDejaDansListe"},
};

TEST_F(XeListesReferences, EachListCreatesRefusesADuplicateWithItsMessageAndDeletesAfterAsking) {
  for (const CasReference& c : Listes) {
    SCOPED_TRACE(std::to_string(c.Genre));
    TFicheListeEdition fiche(nullptr, c.Genre);
    TFicheSaisieParametresEnListe* page = fiche.ListeEdition;
    ASSERT_TRUE(page->Creer(c.Premier));
    ASSERT_TRUE(page->Creer(c.Second));
    // The same row again is refused.
    EXPECT_FALSE(page->Creer(c.Premier));
    // The second renamed onto the first: refused, told, the old value shown.
    const int ligne = LigneDe(page, c.Second.front());
    ASSERT_GE(ligne, 0);
    const std::size_t messages = reponses_.Messages().size();
    const auto colonne = static_cast<std::size_t>(c.Colonne);
    EXPECT_FALSE(page->SaisirCellule(ligne, c.Colonne, c.Premier[colonne]));
    ASSERT_EQ(reponses_.Messages().size(), messages + 1);
    EXPECT_EQ(DernierTexte(), Traduire(c.CleDoublon));
    page->Actualiser();
    ASSERT_GE(LigneDe(page, c.Second.front()), 0);
    EXPECT_EQ(DepuisQString(
                  VersQString(page->Texte(LigneDe(page, c.Second.front()), c.Colonne))),
              c.Second[colonne]);
    // The second deleted after a confirmation; No keeps it.
    page->SelectionnerLigne(LigneDe(page, c.Second.front()));
    reponses_.Repondre(mrNo);
    page->ListePreferencesSurSuppression();
    EXPECT_EQ(reponses_.Messages().back().Genre, gmConfirmation);
    EXPECT_GE(LigneDe(page, c.Second.front()), 0);
    page->SelectionnerLigne(LigneDe(page, c.Second.front()));
    reponses_.Repondre(mrYes);
    page->ListePreferencesSurSuppression();
    EXPECT_EQ(LigneDe(page, c.Second.front()), -1);
  }
  SauverEtRouvrir();
  for (const CasReference& c : Listes) {
    SCOPED_TRACE(std::to_string(c.Genre));
    TFicheListeEdition fiche(nullptr, c.Genre);
    const int ligne = LigneDe(fiche.ListeEdition, c.Premier.front());
    ASSERT_GE(ligne, 0);
    for (std::size_t k = 0; k < c.Premier.size(); ++k)
      EXPECT_EQ(fiche.ListeEdition->Texte(ligne, static_cast<int>(k)), c.Premier[k]);
    EXPECT_EQ(LigneDe(fiche.ListeEdition, c.Second.front()), -1);
  }
}

TEST_F(XeListesReferences, DefaultRecordsAreProtectedAndUsedOnesRefuseTheirDeletion) {
  TFicheListeEdition grades(nullptr, E::gleGrades);
  TFicheSaisieParametresEnListe* page = grades.ListeEdition;
  const std::string agrege = Traduire("WinGrade/AGREGE");
  const int ligne = LigneDe(page, agrege);
  ASSERT_GE(ligne, 0);
  // Clicking the default grade tells why, and nothing is entered.
  EXPECT_FALSE(page->EntrerCellule(ligne, 0, false));
  EXPECT_EQ(DernierTexte(), Traduire("FicLstSelectionRefGradeParDefaut") + "\r\n" +
                                Traduire("FicLstSelectionModificationImpossible"));
  page->SelectionnerLigne(ligne);
  page->ListePreferencesSurSuppression();
  EXPECT_EQ(DernierTexte(), Traduire("FicLstSelectionRefGradeParDefaut"));
  EXPECT_EQ(reponses_.Messages().back().Titre, Traduire("FicLstSelectionSuppressionImpossible"));
  // An establishment a teacher names: refused; the teacher keeps it.
  ASSERT_TRUE(WinEtablissementVS::CreerEtablissementVS("Lycée Hugo"));
  const std::uint32_t hugo = WinEtablissementVS::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Jean"));
  ASSERT_TRUE(WinProfesseur::ModifierEtablissementVSProfesseurCourant(hugo));
  TFicheListeEdition vs(nullptr, E::gleEtablissementsVS);
  vs.ListeEdition->SelectionnerLigne(LigneDe(vs.ListeEdition, "Lycée Hugo"));
  vs.ListeEdition->ListePreferencesSurSuppression();
  EXPECT_EQ(DernierTexte(), Traduire("FicLstSelectionRefEtablissementVSParProfesseur"));
  EXPECT_TRUE(WinEtablissementVS::ExisteEtablissementVS(hugo));
}

// A formation a class holds is refused with its own message; once the
// class lets it go, the formation goes after the question.
TEST_F(XeListesReferences, AFormationHeldByAClassRefusesItsDeletion) {
  ASSERT_TRUE(WinMEF::CreerMEF("10010", "012", "", "2nde générale", true));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::CreerMEF("10110", "012", "", "1ère générale", true));
  const std::uint32_t libre = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("2A"));
  ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(WinClasse::Unite().NumeroCourant(), mef));
  TFicheListeEdition formations(nullptr, E::gleFormations);
  TFicheSaisieParametresEnListe* page = formations.ListeEdition;
  page->SelectionnerLigne(LigneDe(page, "10010"));
  page->ListePreferencesSurSuppression();
  EXPECT_EQ(DernierTexte(), Traduire("FicListeMEFImpossibleClasse"));
  EXPECT_TRUE(WinMEF::ExisteMEF(mef));
  reponses_.Repondre(mrYes);
  page->SelectionnerLigne(LigneDe(page, "10110"));
  page->ListePreferencesSurSuppression();
  EXPECT_FALSE(WinMEF::ExisteMEF(libre));
  EXPECT_TRUE(WinMEF::ExisteMEF(mef));
}

TEST_F(XeListesReferences, AStatusStateGoesRoundButADefaultStatusNeverChanges) {
  TFicheListeEdition fiche(nullptr, E::gleStatuts);
  TFicheSaisieParametresEnListe* page = fiche.ListeEdition;
  // The two default statuses come first; entering them changes nothing.
  const int definitif = LigneDe(page, Traduire("WinStatutDefinitif"));
  ASSERT_GE(definitif, 0);
  ASSERT_LT(definitif, 2);
  EXPECT_FALSE(page->EntrerCellule(definitif, 1, false));
  EXPECT_EQ(WinStatut::Unite().Valeur(page->Numero(definitif), &TStatut::Statut),
            WinStatut::StatutDefinitif);
  ASSERT_TRUE(page->Creer(std::vector<std::string>{"Contractuel"}));
  EXPECT_EQ(LigneDe(page, "Contractuel"), 2);  // after the default ones, whatever its label
  const std::uint32_t n = page->Numero(LigneDe(page, "Contractuel"));
  const std::uint8_t etats[] = {1, 2, 0};
  for (std::uint8_t etat : etats) {
    EXPECT_FALSE(page->EntrerCellule(LigneDe(page, "Contractuel"), 1, false));
    EXPECT_EQ(WinStatut::Unite().Valeur(n, &TStatut::Statut), etat);
  }
}

TEST_F(XeListesReferences, TheIdentityListsChooseTheirRowTheOthersOnlyQuit) {
  TFicheListeEdition lieux(nullptr, E::gleLieux);
  EXPECT_FALSE(lieux.BtnQuitter->isHidden());
  EXPECT_EQ(DepuisQString(lieux.BtnValider->text()), Traduire("FicLstEditionValider"));
  TFicheListeEdition grades(nullptr, E::gleGrades);
  EXPECT_TRUE(grades.BtnQuitter->isHidden());
  EXPECT_EQ(DepuisQString(grades.BtnValider->text()), Traduire("FicLstEditionQuitter"));
  // Each "Nouveau" of the choosers' reference lists opens one of them.
  for (std::uint8_t objet = 10; objet <= 19; ++objet) EXPECT_GE(E::GenreDuNouveau(objet), 100);
  EXPECT_EQ(E::GenreDuNouveau(9), -1);
}

// The AHE list of two teachers: the hours they share or "xx,xx", hours
// typed given to both, 0 removing a link, labels kept in US-ASCII capitals,
// the filter on the national nomenclature hiding the creation row.
class XeListesAHE : public XeListesReferences {
 protected:
  void SetUp() override {
    XeListesReferences::SetUp();
    minutes_ = Times::Reglages().SaisieEnMinutes;
    Times::Reglages().SaisieEnMinutes = true;
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("DUPONT", "Jean"));
    dupont_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "Léa"));
    martin_ = WinProfesseur::Unite().NumeroCourant();
    E::ProfesseursAHE = {dupont_, martin_};
    E::FiltreAHESCONET = false;
  }
  void TearDown() override {
    E::ProfesseursAHE.clear();
    E::FiltreAHESCONET = false;
    Times::Reglages().SaisieEnMinutes = minutes_;
    XeListesReferences::TearDown();
  }
  static int LigneAHE(TFicheSaisieParametresEnListe* page, std::uint32_t ahe) {
    for (int r = 0; r < page->NombreLignes(); ++r)
      if (page->Numero(r) == ahe) return r;
    return -1;
  }
  static std::int32_t Minutes(std::uint32_t prof, std::uint32_t ahe) {
    std::int32_t m = -1;
    WinRelationProfAHE::ParcourirAHEDeProfesseur(prof, [&] {
      if (WinRelationProfAHE::Unite().Tampon()->AHE != ahe) return false;
      m = WinRelationProfAHE::Unite().Tampon()->DureeAHE;
      return true;
    });
    return m;  // -1: no link
  }
  bool minutes_ = false;
  std::uint32_t dupont_ = 0, martin_ = 0;
};

TEST_F(XeListesAHE, TwoTeachersShareTheHoursTypedAndZeroRemovesTheirLinks) {
  TFicheListeEdition fiche(nullptr, E::gleAHEEtablissement);
  TFicheSaisieParametresEnListe* page = fiche.ListeEdition;
  // A new AHE: its short label, long label and hours; accents and case go.
  ASSERT_TRUE(page->Creer(std::vector<std::string>{"éco", "Économie gérée", ""}));
  ASSERT_TRUE(WinAHE::AllerAuAHEDeCodeLibelle("", "ECO"));
  const std::uint32_t eco = WinAHE::Unite().NumeroCourant();
  EXPECT_EQ(WinAHE::LibelleLongAHE(eco), "ECONOMIE GEREE");
  EXPECT_EQ(WinAHE::GenreAHE(eco), WinAHE::GenreEtablissement);
  // One teacher at 1 h, the other at 2 h: the cell cannot say one value.
  E::AffecterHeuresAHE(dupont_, eco, 60);
  E::AffecterHeuresAHE(martin_, eco, 120);
  page->Actualiser();
  const int ligne = LigneAHE(page, eco);
  ASSERT_GE(ligne, 0);
  EXPECT_EQ(page->Texte(ligne, 3), "xx,xx");
  EXPECT_TRUE(page->EnGras(ligne));
  // 1 h 30 typed, confirmed: both get 90 minutes, and the cell says it.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(page->SaisirCellule(ligne, 3, "1h30"));
  EXPECT_EQ(reponses_.Messages().back().Genre, gmConfirmation);
  EXPECT_EQ(Minutes(dupont_, eco), 90);
  EXPECT_EQ(Minutes(martin_, eco), 90);
  page->Actualiser();
  EXPECT_EQ(page->Texte(LigneAHE(page, eco), 3),
            TCustomTime::DureeEnChaine(90, false, false));
  // Hours out of range are refused with a message; nothing changes.
  EXPECT_FALSE(page->SaisirCellule(LigneAHE(page, eco), 3, "120h00"));
  EXPECT_EQ(DernierTexte(), Traduire("FicLstEditionHeuresRefusees"));
  EXPECT_EQ(Minutes(dupont_, eco), 90);
  SauverEtRouvrir();
  EXPECT_EQ(Minutes(dupont_, eco), 90);
  EXPECT_EQ(Minutes(martin_, eco), 90);
  // 0 removes both links; the AHE may then go.
  {
    TFicheListeEdition rouverte(nullptr, E::gleAHEEtablissement);
    TFicheSaisieParametresEnListe* p = rouverte.ListeEdition;
    reponses_.Repondre(mrYes);
    ASSERT_TRUE(p->SaisirCellule(LigneAHE(p, eco), 3, "0"));
    EXPECT_EQ(Minutes(dupont_, eco), -1);
    EXPECT_EQ(Minutes(martin_, eco), -1);
    p->Actualiser();
    EXPECT_FALSE(p->EnGras(LigneAHE(p, eco)));
  }
}

TEST_F(XeListesAHE, TheNomenclatureFilterHidesTheCreationRowAndTheOtherAHE) {
  ASSERT_TRUE(WinAHE::Unite().Creer([](void* a) {
    auto* ahe = static_cast<TAHE*>(a);
    ahe->Code = "ARE";
    ahe->Libelle = "NATIO";
    ahe->DepuisGEP = true;
  }));
  const std::uint32_t nationale = WinAHE::Unite().NumeroCourant();
  ASSERT_TRUE(WinAHE::Unite().Creer([](void* a) { static_cast<TAHE*>(a)->Libelle = "LOCALE"; }));
  const std::uint32_t locale = WinAHE::Unite().NumeroCourant();
  TFicheListeEdition fiche(nullptr, E::gleAHEEtablissement);
  TFicheSaisieParametresEnListe* page = fiche.ListeEdition;
  EXPECT_FALSE(!page->CreationOuverte());
  fiche.BasculerFiltreSCONET();
  EXPECT_TRUE(!page->CreationOuverte());
  EXPECT_GE(LigneAHE(page, nationale), 0);
  EXPECT_EQ(LigneAHE(page, locale), -1);
  EXPECT_FALSE(page->Creer(std::vector<std::string>{"AUTRE", "", ""}));
  fiche.BasculerFiltreSCONET();
  EXPECT_FALSE(!page->CreationOuverte());
  EXPECT_GE(LigneAHE(page, locale), 0);
  // The nomenclature's AHE keeps its labels and cannot go.
  EXPECT_FALSE(page->EntrerCellule(LigneAHE(page, nationale), 1, false));
  EXPECT_EQ(DernierTexte(), Traduire("FicLstEditionModificationImpossibleAHEDeGEP"));
  page->SelectionnerLigne(LigneAHE(page, nationale));
  page->ListePreferencesSurSuppression();
  EXPECT_EQ(DernierTexte(), Traduire("FicLstSelectionSuppressionImpossibleAHEDeGEP"));
  EXPECT_TRUE(WinAHE::ExisteAHE(nationale));
}

TEST_F(XeListesAHE, OneTeacherSeesItsLinkedAHEFirstAndItsTotal) {
  E::ProfesseursAHE = {dupont_};
  for (const char* l : {"A1", "B2", "C3"})
    ASSERT_TRUE(WinAHE::Unite().Creer([l](void* a) { static_cast<TAHE*>(a)->Libelle = l; }));
  const std::uint32_t c3 = WinAHE::Unite().NumeroCourant();
  E::AffecterHeuresAHE(dupont_, c3, 120);
  TFicheListeEdition fiche(nullptr, E::gleAHEEtablissement);
  EXPECT_EQ(LigneAHE(fiche.ListeEdition, c3), 0);
  ASSERT_NE(fiche.ListeTotalite, nullptr);
  EXPECT_FALSE(fiche.ListeTotalite->isHidden());
  EXPECT_NE(DepuisQString(fiche.ListeTotalite->text()).find(Traduire("FicLstEditionTotalAHE_E")),
            std::string::npos);
}

// The teacher's total follows an AHE created with its hours on the creation
// row, and hours typed in a row.
TEST_F(XeListesAHE, TheTotalFollowsAnAHECreatedWithItsHoursAndTheHoursTyped) {
  E::ProfesseursAHE = {dupont_};
  // The teachers' computed values as the program keeps them.
  ASSERT_TRUE(WinProfesseur::Services.MettreAJourValeursCalculees);
  const bool marques = WinMAJRessource::MarquesInitialisees();
  if (!marques) WinMAJRessource::InitialiserMarques();
  struct Garde {
    bool marques;
    ~Garde() {
      if (!marques) WinMAJRessource::LibererMarques();
    }
  } garde{marques};
  TFicheListeEdition fiche(nullptr, E::gleAHEEtablissement);
  ASSERT_NE(fiche.ListeTotalite, nullptr);
  const auto total = [&fiche] {
    QCoreApplication::processEvents();
    const std::string t = DepuisQString(fiche.ListeTotalite->text());
    return t.substr(t.rfind(' ') + 1);
  };
  EXPECT_EQ(total(), TCustomTime::DureeEnChaine(0, false, false));
  ASSERT_TRUE(fiche.ListeEdition->Creer(std::vector<std::string>{"ECO", "Economie", "1h30"}));
  ASSERT_TRUE(WinAHE::AllerAuAHEDeCodeLibelle("", "ECO"));
  const std::uint32_t eco = WinAHE::Unite().NumeroCourant();
  ASSERT_EQ(Minutes(dupont_, eco), 90);
  EXPECT_EQ(total(), TCustomTime::DureeEnChaine(90, false, false));
  ASSERT_TRUE(fiche.ListeEdition->SaisirCellule(LigneAHE(fiche.ListeEdition, eco), 3, "2h00"));
  EXPECT_EQ(total(), TCustomTime::DureeEnChaine(120, false, false));
}

// Letters typed in an AHE list go to the AHE whose short label is the first
// not below them (case and accents as the labels are kept); a pause of a
// second starts again; past the last label the last row; digits are left to
// the hours cell.
TEST_F(XeListesAHE, LettersTypedSelectTheFirstAHENotBelowThem) {
  E::ProfesseursAHE = {};
  for (const char* l : {"MATHS", "ECO", "ARTS", "ECOLE"})
    ASSERT_TRUE(WinAHE::Unite().Creer([l](void* a) { static_cast<TAHE*>(a)->Libelle = l; }));
  TFicheListeEdition fiche(nullptr, E::gleAHEEtablissement);
  QWidget* liste = fiche.ListeEdition->ListePreferences->ListeInterne();
  const auto libelle = [&] {
    return WinAHE::LibelleAHE(fiche.ListeEdition->Numero(fiche.ListeEdition->LigneSelectionnee()));
  };
  const auto taper = [&](const QString& touches) {
    for (const QChar c : touches) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(liste, &e);
    }
  };
  const struct {
    const char* touches;
    const char* attendu;
  } cas[] = {{"e", "ECO"}, {"éco", "ECO"}, {"ecol", "ECOLE"}, {"ecoz", "MATHS"},
             {"b", "ECO"}, {"ma", "MATHS"}, {"a", "ARTS"}, {"zz", "MATHS"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touches);
    fiche.OublierRecherche();
    taper(VersQString(c.touches));
    EXPECT_EQ(libelle(), c.attendu);
  }
  // The text goes on while the keys follow one another; Backspace takes the
  // last letter back.
  fiche.OublierRecherche();
  taper(QStringLiteral("ecol"));
  QKeyEvent retour(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(liste, &retour);
  EXPECT_EQ(libelle(), "ECO");
  // A digit is not a search: the selection stays.
  QKeyEvent chiffre(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  EXPECT_FALSE(fiche.ChercherTexte(chiffre));
}

}  // namespace
}  // namespace zem::tests
