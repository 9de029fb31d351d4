// The display of the SMS sent and the dialog of the global refresh, on the
// mail merge's small school: the period from the frame, the tree and the
// flat list from the level buttons, what stays from one visit to the next,
// the selection and its deletion, the consultation mode, the information
// line of the last refresh, the refreshes against the stand-in gateway, and
// the print of what the display shows.

#include <gtest/gtest.h>

#include <QLabel>

#include <filesystem>
#include <sstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/XeConstantes.h"
#include "model/resources/WinClasse.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSMS.h"
#include "publish/PasserelleDeTest.h"
#include "publish/ecrans/FrameChoixDateDebutFin.h"
#include "publish/letters/PublipostageDeTest.h"
#include "publish/sms/GestionSMS.h"
#include "publish/sms/WinAffSMSEnvoyes.h"
#include "publish/sms/ecrans/FicAffSMSEnvoyes.h"
#include "publish/sms/ecrans/FicImpSMSEnvoyes.h"
#include "publish/sms/ecrans/FicMAJSMS.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

using I = TInfosAffichageSMSEnvoyes;
namespace F = FicAffSMSEnvoyes;

TDateTime JourSMS(int a, int m, int j) { return EncodeDate(a, m, j); }

// The form is built only on the first call of Fiche(), so a test seeds its messages and sets the
// access mode or the school year first, then calls Entrer(). The year runs from 1 September 2025
// to 30 August 2026, and every message belongs to the one student ana_.
class AffSMSEnvoyes : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    WinAffSMSEnvoyes::Initialiser();
    FrameChoixDateDebutFin::Initialiser();
    // The display keeps its period outside the form object, so it is reset before a test as well
    // as after it; otherwise one test's dates and level could reach the next.
    F::Finaliser();
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    b.DateDebutAnnee = JourSMS(2025, 9, 1);
    b.DateFinAnnee = JourSMS(2026, 8, 30);
    // Zero stands for "never refreshed", which keeps the information line hidden until a test sets
    // a date or runs a refresh.
    b.DerniereMAJSMS = 0;
    // The process number keeps test processes running side by side out of each other's directory.
    // It is emptied first because the system can give the same number again.
    racine_ = std::filesystem::path(testing::TempDir()) /
              ("aff-sms-" + std::to_string(::getpid()));
    std::filesystem::remove_all(racine_);
    std::filesystem::create_directories(racine_);
    Registre::DefinirFichierReglages((racine_ / "reglages.ini").string());
    ana_ = Eleve("Abel", "Ana", classes_[0]);
  }
  void TearDown() override {
    // The form goes first, while the display state and the school data it was built on are still
    // there.
    fiche_.reset();
    F::Finaliser();
    // The access mode is global. Restoring it here also covers a consultation test that stops
    // early on a failed ASSERT, since TearDown still runs.
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    Registre::DefinirFichierReglages("");
    std::filesystem::remove_all(racine_);
    PublipostageDeTest::TearDown();
  }
  // Creates a message to Ana, then gives it status 0 and its cost. The second call takes no
  // number: it acts on the current record, which must be the one just created. Without an
  // identifier the messages are named S1, S2 and so on; a given identifier does not advance the
  // counter. A failed ASSERT leaves this helper only, not the calling test.
  void Sms(TDateTime date, double cout, const std::string& pnsmid = "") {
    const std::string n = pnsmid.empty() ? "S" + std::to_string(++n_) : pnsmid;
    ASSERT_TRUE(WinSMS::CreerSMS(n, WinSMS::GenreEleve, ana_, date, 0, "0612345678", "Texte " + n));
    ASSERT_TRUE(WinSMS::ModifierStatutSMSCourant(0, "", cout));
  }
  // After fiche_.reset() the next call builds a fresh form, which is how a test plays a second
  // visit. The fixed size gives the list the same room in each test.
  TFicheAffSMSEnvoyes& Fiche() {
    if (!fiche_) {
      fiche_ = std::make_unique<TFicheAffSMSEnvoyes>();
      fiche_->resize(1000, 600);
      fiche_->PanelSMSEnvoyes->resize(1000, 600);
    }
    return *fiche_;
  }
  // The host can be written only after the gateway is built, because its port is read from it; the
  // settings it is built with therefore have an empty host. The caller must hold the returned
  // pointer as long as it expects requests to be answered.
  std::unique_ptr<TPasserelle> Demarrer(const std::string& mode) {
    ParametresInternet::TReglagesPasserelle r{"", 0x1234, 0x0101, 3};
    auto p = std::make_unique<TPasserelle>(racine_ / ("passerelle-" + mode), r, mode);
    r.Hote = "127.0.0.1:" + p->Port();
    EXPECT_TRUE(ParametresInternet::EcrireReglagesPasserelle(r));
    return p;
  }
  // Data rows only: the fixed heading rows are taken off, so an empty list gives 0.
  int Lignes() { return Fiche().ListeSMS->GetRowCount() - Fiche().ListeSMS->GetFixedRows(); }
  // Levels 1 to 4 open the tree down to month, class, student and message; 0 is the flat list. The
  // click handler is called directly after the level is set, as the form does its part there.
  void Niveau(int n) {
    Fiche().ListeSMS->SetNiveauCourant(n);
    Fiche().ListeSMSBoutonNiveauClick();
  }

  std::filesystem::path racine_;
  std::unique_ptr<TFicheAffSMSEnvoyes> fiche_;
  std::uint32_t ana_ = 0;
  int n_ = 0;
};

TEST_F(AffSMSEnvoyes, TheYearIsShownAtFirstThenThePeriodTheFrameGives) {
  Sms(JourSMS(2025, 10, 2) + 0.5, 0.07);
  Sms(JourSMS(2026, 3, 9) + 0.5, 0.08);
  // A date is a day number with the time as its fraction, so 0.75 is 18:00. An end bound compared
  // as plain midnight of the 31st would lose this message.
  Sms(JourSMS(2026, 3, 31) + 0.75, 0.077);  // 18:00 on the last day of March
  Sms(JourSMS(2024, 3, 9), 0.5);             // another year
  Fiche().Entrer();
  EXPECT_EQ(F::DateDebutSMS, JourSMS(2025, 9, 1));
  EXPECT_EQ(F::DateFinSMS, JourSMS(2026, 8, 30));
  // 0.07 + 0.08 + 0.077 = 0.227; the 0.5 of March 2024 lies before the school year and stays out.
  EXPECT_EQ(Fiche().LabelValeurCoutTotal->text(), QStringLiteral("0,227"));
  std::string periode;
  Fiche().LibellePeriode(periode);
  EXPECT_EQ(periode, Traduction::Traduire("FicAbsenAnneeComplete"));
  // The month totals alone at first: October and March.
  EXPECT_EQ(Fiche().ListeSMS->NiveauCourant(), 1);
  EXPECT_EQ(Lignes(), 2);

  // March from the frame's list: its two messages, the last day's included.
  TXebsSkinComboBox& combo = *Fiche().FrameChoixDates->ComboPeriode;
  const int mars = combo.IndiceDe(WinParametre::NomMoisLong(3) + " 2026");
  ASSERT_GE(mars, 0);
  combo.SetItemIndex(mars);
  // The handler is called directly, in place of a user's choice in the list.
  Fiche().FrameChoixDates->ComboPeriodeChange();
  EXPECT_EQ(F::DateDebutSMS, JourSMS(2026, 3, 1));
  // March alone: 0.08 + 0.077 = 0.157, October's 0.07 being left out.
  EXPECT_EQ(Fiche().LabelValeurCoutTotal->text(), QStringLiteral("0,157"));
  Niveau(0);
  EXPECT_EQ(Lignes(), 2);
  // Two dates from the pickers: the 9th of March alone.
  Fiche().FrameChoixDates->DateFinPicker->SetDate(JourSMS(2026, 3, 10));
  EXPECT_EQ(Lignes(), 1);
  EXPECT_EQ(Fiche().LabelValeurCoutTotal->text(), QStringLiteral("0,080"));
  Fiche().LibellePeriode(periode);
  // A period made of picked dates has no name, and the text left by the earlier call is replaced
  // by an empty one.
  EXPECT_EQ(periode, "");
}

TEST_F(AffSMSEnvoyes, TheTreeShowsTheNumberColumnAndNoSortCursorTheFlatListTheReverse) {
  Sms(JourSMS(2026, 3, 2) + 0.5, 0.07);
  Sms(JourSMS(2026, 3, 9) + 0.5, 0.07);
  Fiche().Entrer();
  TXeSkinListe& l = *Fiche().ListeSMS;
  struct Cas {
    int Niveau, Lignes;
    bool Nombre;
    int Tris;
  };
  // Month, class, student, messages; then the messages alone.
  for (const Cas& c : {Cas{1, 1, true, 0}, Cas{2, 2, true, 0}, Cas{3, 3, true, 0},
                       Cas{4, 5, true, 0}, Cas{0, 2, false, 1}}) {
    SCOPED_TRACE(c.Niveau);
    Niveau(c.Niveau);
    EXPECT_EQ(Lignes(), c.Lignes);
    EXPECT_EQ(l.ColonneAfficheeParNom("ColNombre"), c.Nombre);
    EXPECT_EQ(l.NombreTris(), c.Tris);
  }
  // A sort cursor moved to the cost: the data sorts by it.
  l.SetColonneTri(1, "ColCout");
  // The list's own cursor has just been set by code; running its sort event passes the new column
  // on to the data.
  if (l.SurTrierColonnes) l.SurTrierColonnes(l, 2);
  EXPECT_EQ(Fiche().InfosSMS().ColonneTri(), I::ColCout);

  // Left and entered again by another form: the flat list by cost.
  Fiche().Sortir();
  // With the first form destroyed, the level and sort column found below can only come from state
  // kept outside it.
  fiche_.reset();
  Fiche().Entrer();
  EXPECT_EQ(Fiche().InfosSMS().Niveau(), 0);
  EXPECT_EQ(Fiche().InfosSMS().ColonneTri(), I::ColCout);
  EXPECT_EQ(Fiche().ListeSMS->NiveauCourant(), 0);
  EXPECT_EQ(Fiche().ListeSMS->GetColonneTri(1), "ColCout");
}

TEST_F(AffSMSEnvoyes, AMonthTotalClosedAndOpenedByItsEditProcedure) {
  Sms(JourSMS(2026, 3, 2) + 0.5, 0.07);
  Sms(JourSMS(2026, 4, 9) + 0.5, 0.07);
  Fiche().Entrer();
  Niveau(4);
  // Two months, each with its month, class, student and message row: 2 x 4 = 8.
  ASSERT_EQ(Lignes(), 8);
  TXeSkinListe& l = *Fiche().ListeSMS;
  TZemCustomList& interne = *l.ListeInterne();
  const int premiere = l.GetFixedRows();
  // A message row accepts no click, a total does.
  ASSERT_TRUE(interne.SurRequeteModification);
  // March's rows follow each other as month, class, student, message, so the message is three
  // below the first. Editing and selecting are opposites here: a total opens or closes but cannot
  // be selected, a message the reverse.
  EXPECT_FALSE(interne.SurRequeteModification(interne, {0, premiere + 3}));
  EXPECT_TRUE(interne.SurRequeteModification(interne, {0, premiere}));
  EXPECT_FALSE(interne.SurRequeteSelection(interne, {0, premiere}));
  EXPECT_TRUE(interne.SurRequeteSelection(interne, {0, premiere + 3}));
  F::CliquerCellule(interne, premiere);
  // March's four rows shrink to its total, beside April's four: 1 + 4 = 5. Opening it again brings
  // back one level only, so 2 + 4 = 6.
  EXPECT_EQ(Lignes(), 5) << "March closed";
  F::CliquerCellule(interne, premiere);
  EXPECT_EQ(Lignes(), 6) << "March opened: its class total, closed";
}

TEST_F(AffSMSEnvoyes, TheSelectedMessagesAreDeletedAfterTheQuestion) {
  Sms(JourSMS(2026, 3, 2) + 0.5, 0.07);
  Sms(JourSMS(2026, 3, 9) + 0.5, 0.07);
  Sms(JourSMS(2026, 3, 10) + 0.5, 0.07);
  Fiche().Entrer();
  Niveau(0);
  TXeSkinListe& l = *Fiche().ListeSMS;
  EXPECT_FALSE(Fiche().BtnSupprimerSMS->isEnabled()) << "nothing selected";
  ReponsesScriptees reponses;
  Fiche().BtnSupprimerSMSClick();
  EXPECT_TRUE(reponses.Messages().empty()) << "nothing selected asks nothing";
  l.SelectionnerLigne(1);
  l.SelectionnerLigne(3);
  // The rows were selected by code, so the event is raised by hand; the form then fills its
  // Selection and enables the button.
  l.ListeInterne()->SurSelection(*l.ListeInterne());
  EXPECT_TRUE(Fiche().BtnSupprimerSMS->isEnabled());
  ASSERT_EQ(Fiche().InfosSMS().Selection.size(), 2u);
  // No: nothing goes.
  reponses.Repondre(mrNo).Repondre(mrYes);
  Fiche().BtnSupprimerSMSClick();
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 3u);
  Fiche().BtnSupprimerSMSClick();
  // One question for each of the two clicks, none for the earlier click without a selection.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[1].Texte,
            Traduction::Traduire("WinAffSMSEnvoyesConfirmeSuppression"));
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 1u);
  EXPECT_EQ(Lignes(), 1);
  EXPECT_FALSE(Fiche().BtnSupprimerSMS->isEnabled());
  // All three costs are equal, so the remaining 0,070 does not depend on which row was left.
  EXPECT_EQ(Fiche().LabelValeurCoutTotal->text(), QStringLiteral("0,070"));
}

TEST_F(AffSMSEnvoyes, TheConsultationModeHidesTheButtonsAndRefusesTheKeyboardDeletion) {
  Sms(JourSMS(2026, 3, 2) + 0.5, 0.07);
  // Never refreshed: no information line.
  Fiche().Entrer();
  EXPECT_TRUE(Fiche().PanelInfos->isHidden());
  EXPECT_FALSE(Fiche().PanelBoutons->isHidden());
  Fiche().Sortir();

  // The 0.3 is a time of day; the line is expected to show the date alone, 05/03/2026.
  WinPreference::InfosBaseCourante().DerniereMAJSMS = JourSMS(2026, 3, 5) + 0.3;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  Fiche().Entrer();
  EXPECT_TRUE(Fiche().PanelBoutons->isHidden());
  EXPECT_FALSE(Fiche().PanelInfos->isHidden()) << "the last refresh still shows";
  EXPECT_EQ(DepuisQString(Fiche().LabelInfos->text()),
            Traduction::TraduireFormat("FicAffSMSEnvoyesDerniereMAJ", "05/03/2026",
                                       Traduction::Traduire("FicAffSMSEnvoyesMAJEtat")));
  Niveau(0);
  TXeSkinListe& l = *Fiche().ListeSMS;
  l.SelectionnerLigne(1);
  l.ListeInterne()->SurSelection(*l.ListeInterne());
  ASSERT_EQ(Fiche().InfosSMS().Selection.size(), 1u);
  // The refusal comes from the mode and not from an empty selection, as one message is selected.
  // Switching the mode back changes the answer without entering again, so it is looked up at each
  // request.
  EXPECT_FALSE(l.ListeInterne()->SurRequeteSuppression(*l.ListeInterne(), {0, l.GetFixedRows()}));
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  EXPECT_TRUE(l.ListeInterne()->SurRequeteSuppression(*l.ListeInterne(), {0, l.GetFixedRows()}));
}

TEST_F(AffSMSEnvoyes, ANewSchoolYearBringsThePeriodBackIntoIt) {
  Fiche().Entrer();
  // Set directly, past the frame, to stand for a period left over from the year before.
  F::DateDebutSMS = JourSMS(2025, 10, 1);
  F::DateFinSMS = JourSMS(2026, 6, 30);
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.DateDebutAnnee = JourSMS(2026, 8, 31);
  b.DateFinAnnee = JourSMS(2027, 8, 29);
  Fiche().Actualiser(0);
  // October 2025 to June 2026 lies wholly before the new first day, 31 August 2026. Both ends are
  // brought to that day, leaving a period of a single day rather than an end before its start.
  EXPECT_EQ(F::DateDebutSMS, JourSMS(2026, 8, 31));
  EXPECT_EQ(F::DateFinSMS, JourSMS(2026, 8, 31));
  EXPECT_EQ(Fiche().FrameChoixDates->DebutAnnee(), JourSMS(2026, 8, 31));
}

TEST_F(AffSMSEnvoyes, TheRefreshButtonAsksTheGatewayAndShowsTheDateOfTheRefresh) {
  auto p = Demarrer("ok");
  // The cost starts at 0, so the 0,070 expected after the refresh can only come from the gateway's
  // answer.
  Sms(JourSMS(2026, 3, 2) + 0.5, 0, "260302120000000");
  // Sms() left status 0; this call still acts on that same current record and marks it as sent,
  // keeping the cost at 0.
  ASSERT_TRUE(WinSMS::ModifierStatutSMSCourant(GestionSMS::StatutEnvoye, "", 0));
  Fiche().Entrer();
  EXPECT_TRUE(Fiche().PanelInfos->isHidden());
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  PatiencesScriptees patiences;
  Fiche().BtnMAJSMSClick();
  EXPECT_EQ(p->NombreRequetes(), 1);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire("FicAffSMSEnvoyesMAJEffectuee"));
  EXPECT_FALSE(Fiche().PanelInfos->isHidden());
  EXPECT_EQ(Fiche().LabelValeurCoutTotal->text(), QStringLiteral("0,070"));
}

TEST_F(AffSMSEnvoyes, TheRefreshDialogFetchesThePeriodOrNothingWhenCancelled) {
  auto p = Demarrer("ok");
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  // The callback is installed before the call that opens the dialog, and it must press a button,
  // as the dialog is modal. Each opening gets its own callback.
  SurFenetreModale([](QWidget* w) {
    auto* f = qobject_cast<TFicheMajSMS*>(w);
    ASSERT_NE(f, nullptr);
    // Bounded by the school year, from its first day to its last.
    EXPECT_EQ(f->DateDebut(), JourSMS(2025, 9, 1));
    EXPECT_EQ(f->DateFin(), JourSMS(2026, 8, 30));
    EXPECT_EQ(XebsSkinDateEdit::DepuisQDate(f->ChoixDateDebut->minimumDate()), JourSMS(2025, 9, 1));
    f->BtnAnnuler->click();
  });
  FicMAJSMS::MettreAJourStatuts();
  EXPECT_EQ(p->NombreRequetes(), 0);

  // The year's end is moved because it bounds the dialog: 1 December 2026 would lie beyond 30
  // August.
  WinPreference::InfosBaseCourante().DateFinAnnee = JourSMS(2026, 12, 31);
  SurFenetreModale([](QWidget* w) {
    auto* f = qobject_cast<TFicheMajSMS*>(w);
    ASSERT_NE(f, nullptr);
    f->ChoixDateDebut->SetDate(JourSMS(2026, 12, 1));
    f->BtnTelecharger->click();
  });
  FicMAJSMS::MettreAJourStatuts();
  ASSERT_EQ(p->NombreRequetes(), 1);
  // The stand-in knows three messages of 18 December 2026.
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 3u);
}

}  // namespace
}  // namespace zem::tests

// ---- The print

namespace zem::tests {
namespace {

// The fills and texts of a page's recording: each text with the colour of
// the fill under it and the width of that fill.
struct TTexteImprime {
  // Fond is a "#rrggbb" name, white until a first fill is read; Largeur is 0 until then.
  std::string Texte, Fond;
  int Largeur;
  bool Gras;
};
// Reads the recording line by line: an operation, four integers, then the colour of a "fond", or
// the format, weight, colour and words of a "texte". A text takes the last fill read, with no
// check of positions, so this relies on a fill coming before its text. For example "fond 0 0 200
// 20 #ff0000" then "texte 0 0 200 20 0 g #000000 Mars 2026" gives "Mars 2026", "#ff0000", 200,
// bold.
std::vector<TTexteImprime> TextesImprimes(TQRVCLReport& report, std::uint32_t page) {
  std::vector<TTexteImprime> t;
  std::istringstream flux(report.EnregistrementPage(page));
  std::string ligne, fond = "#ffffff";
  int largeur = 0;
  while (std::getline(flux, ligne)) {
    std::istringstream l(ligne);
    std::string operation;
    int x = 0, y = 0, w = 0, h = 0;
    l >> operation >> x >> y >> w >> h;
    if (operation == "fond") {
      l >> fond;
      largeur = w;
    } else if (operation == "texte") {
      int format = 0;
      std::string gras, couleur;
      l >> format >> gras >> couleur;
      std::string texte;
      // The rest of the line is taken whole because texts contain spaces; only the one separating
      // space is removed, so a text's own leading spaces stay.
      std::getline(l, texte);
      if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
      t.push_back({texte, fond, largeur, gras == "g"});
    }
  }
  return t;
}

// First exact match, or null. The pointer leads into the vector, which must outlive it unchanged.
const TTexteImprime* Trouver(const std::vector<TTexteImprime>& t, const std::string& texte) {
  for (const TTexteImprime& x : t)
    if (x.Texte == texte) return &x;
  return nullptr;
}

// QColor::name() gives "#rrggbb", the form compared with the recorded fills.
std::string Couleur(int i) {
  const QColor c = VersQColor(CouleurDuJeu(XeConstantes::JeuCouleurs(0), i));
  return DepuisQString(c.name());
}

TEST_F(AffSMSEnvoyes, ThePrintOfTheTreeHasEightColumnsItsLevelsColouredAndTheClosingTotal) {
  Sms(JourSMS(2026, 3, 2) + 0.5, 0.07);
  Sms(JourSMS(2026, 3, 9) + 0.5, 0.077);
  Fiche().Entrer();
  Niveau(4);
  TQRVCLReport report;
  const std::string periode = FicImpSMSEnvoyes::TextePeriode("Mars 2026", 0, 0);
  const int n = FicImpSMSEnvoyes::PreparerLignes(report, Fiche().InfosSMS(), periode);
  ASSERT_EQ(n, 6) << "month, class, student, two messages, the closing total";
  // The report needs the row count in advance, so PreparerLignes comes first and its result is
  // passed on.
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(n)));
  const std::vector<TTexteImprime> t = TextesImprimes(report, 1);
  ASSERT_NE(Trouver(t, periode), nullptr);
  EXPECT_TRUE(Trouver(t, periode)->Gras);
  for (const char* cle : {"WinAffSMSEnvoyesDate", "WinAffSMSEnvoyesNb", "WinAffSMSEnvoyesCout"})
    EXPECT_NE(Trouver(t, Traduction::Traduire(cle)), nullptr) << cle;
  // The month's label over six columns in colour 5, its class's in colour 4.
  const std::string mois = Format(Traduction::Traduire("WinAffSMSEnvoyesCumulMois"),
                                  Regional().NomsMoisLongs[2], 2026);
  const TTexteImprime* m = Trouver(t, mois);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Fond, Couleur(5));
  // The message's date, cut to its column.
  const TTexteImprime* date = nullptr;
  for (const TTexteImprime& x : t)
    if (x.Texte.starts_with("02/03/2026")) date = &x;
  ASSERT_NE(date, nullptr);
  // The month's label spreads over several columns while the date has one, so its fill must be
  // much wider; three times is a loose bound that does not depend on exact widths.
  EXPECT_GT(m->Largeur, 3 * date->Largeur);
  const TTexteImprime* classe = Trouver(t, WinClasse::Unite().Vue().Si(classes_[0])->Nom.str());
  ASSERT_NE(classe, nullptr);
  EXPECT_EQ(classe->Fond, Couleur(4));
  EXPECT_EQ(date->Fond, "#ffffff");
  // The closing total: its label and the period's cost.
  const TTexteImprime* total = Trouver(t, Traduction::Traduire("FicAffSMSEnvoyesCoutTotal"));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->Fond, Couleur(5));
  // The total of the period: 0.07 + 0.077 = 0.147.
  EXPECT_NE(Trouver(t, "0,147"), nullptr);
  VerifierPdfDeListe(report);
}

TEST_F(AffSMSEnvoyes, ThePrintOfTheFlatListHasSevenColumnsAndCutsItsTexts) {
  const std::string n = "S1";
  ASSERT_TRUE(WinSMS::CreerSMS(n, WinSMS::GenreEleve, ana_, JourSMS(2026, 3, 2), 0,
                               "+33612345678901", "Texte"));
  ASSERT_TRUE(WinSMS::ModifierStatutSMSCourant(3, "Numéro de destinataire refusé", 0));
  Fiche().Entrer();
  Niveau(0);
  const auto lignes = FicImpSMSEnvoyes::ConstruireLignes(Fiche().InfosSMS());
  // One message row, of type 1, and the closing total, of type 2.
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].TypeLigne, 1);
  // Fifteen characters go in and the first twelve come out. The refusal text is longer than 20 as
  // well, so the state must be cut too.
  EXPECT_EQ(lignes[0].Telephone, "+33612345678");
  EXPECT_LE(lignes[0].Etat.size(), 20u);
  EXPECT_EQ(lignes[1].TypeLigne, 2);
  // A zero cost is still printed with its three decimals, not left blank.
  EXPECT_EQ(lignes[1].Cout, "0,000");
  TQRVCLReport report;
  const int total = FicImpSMSEnvoyes::PreparerLignes(report, Fiche().InfosSMS(), "P");
  ASSERT_EQ(total, 2);
  ASSERT_TRUE(report.Preparer(2));
  const std::vector<TTexteImprime> t = TextesImprimes(report, 1);
  EXPECT_EQ(Trouver(t, Traduction::Traduire("WinAffSMSEnvoyesNb")), nullptr) << "no number column";
  EXPECT_NE(Trouver(t, Traduction::Traduire("WinAffSMSEnvoyesCout")), nullptr);
}

TEST_F(AffSMSEnvoyes, ThePeriodLineNamesThePeriodOrGivesItsDates) {
  // With a name given the dates are not used, so zeros will do.
  EXPECT_EQ(FicImpSMSEnvoyes::TextePeriode("Mars 2026", 0, 0),
            Traduction::Traduire("WinConstPeriode") + " : Mars 2026");
  EXPECT_EQ(FicImpSMSEnvoyes::TextePeriode("", JourSMS(2026, 3, 1), JourSMS(2026, 3, 10)),
            Traduction::Traduire("WinConstPeriode") + " : " + Traduction::Traduire("WinConstDu") +
                " 01/03/2026 " + Traduction::Traduire("WinConstAu") + " 10/03/2026");
  // From the display: its frame's entry, or the pickers' dates.
  Fiche().Entrer();
  // The print form is handed no display; it finds the period through state they share, so the
  // display must be entered first.
  TFicheImpSMSEnvoyes impression;
  std::string texte;
  impression.LibellePeriode(texte);
  EXPECT_EQ(texte, FicImpSMSEnvoyes::TextePeriode(Traduction::Traduire("FicAbsenAnneeComplete"), 0, 0));
  Fiche().FrameChoixDates->DateFinPicker->SetDate(JourSMS(2026, 3, 10));
  impression.LibellePeriode(texte);
  // Only the end was picked, so the start is still the first day of the school year.
  EXPECT_EQ(texte, FicImpSMSEnvoyes::TextePeriode("", JourSMS(2025, 9, 1), JourSMS(2026, 3, 10)));
}

}  // namespace
}  // namespace zem::tests
