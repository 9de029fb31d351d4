// The run of a timetable print over the teachers of a small school: which
// timetables are printed and which mailed for each send choice, a page of
// four copies of one timetable, the preview's redraw of a page at a new
// zoom under the same number, the refusals before and after the walk, an
// interruption, the mail's names and subject, and the pictures' private
// folder, gone afterwards; the mails as a server on loopback receives them.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "publish/ServeurSmtp.h"
#include "publish/mail/CourrierHTML.h"
#include "publish/mail/ParametresInternet.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinMulti.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;
namespace U = WinPrUtl;
namespace Z = WinPrZem;

// A preview window no one sees: it counts the sheets shown with their
// number, and asks for the first one again once, as a zoom change does.
class ApercuDeTest final : public U::TApercuPage {
 public:
  // The list and the counter are held by reference, so what a window records outlives it: the
  // fixture still reads feuilles_ once the run has dropped its preview.
  explicit ApercuDeTest(std::vector<std::int32_t>& feuilles, int& zooms)
      : feuilles_(feuilles), zooms_(zooms), image_(200, 280, QImage::Format_RGB32) {
    image_.fill(Qt::white);
  }
  QImage& Image() override { return image_; }
  bool Boite(std::int32_t&, std::int32_t&) const override { return false; }
  // Each call notes the number last given to a sheet and lets the preview go on. While zooms_ is
  // above zero it also asks for the same sheet again. With zooms_ at 1 and three teachers of one
  // sheet each, the calls come four times: the first sheet twice, the two others once.
  void Afficher(const U::TEtatApercu&) override {
    feuilles_.push_back(U::DernierePageNumerotee);
    U::ContinuerApercu = true;
    if (zooms_ > 0) {
      // Counted down before the redraw is asked for; otherwise the redrawn sheet would ask again
      // and the run would never reach the second one.
      --zooms_;
      U::ApercuARedessiner = true;
    }
  }

 private:
  std::vector<std::int32_t>& feuilles_;
  int& zooms_;
  QImage image_;
};

// What one call of the sending hook was given, with the state of the disk at that moment. Both
// flags have to be taken while the mail is being sent, since the pictures and their folder are
// expected to be gone once the run ends.
struct Envoi {
  std::string nom, adresse, sujet;
  std::vector<std::string> pieces;
  bool piecesPresentes = true;
  bool dossierPrive = false;
};

// Puts the run in a known state: three teachers, of whom Dupont and Bernard have an address and
// Martin has none, with hooks in place of the preview window and the mail connection. The state it
// changes is global to the process, so a test that alters something TearDown does not reset must
// put it back itself.
class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerImprimantesDeTest();
    // Tests change the timetable print parameters (places per page, printed range) and TearDown
    // leaves them as they are; this call is what gives the next test the initial ones.
    WinPParm::InitialiserParametresImpression(false);
    WinPParm::GenreImpressionCourant = 0;
    // The two service tables are copied before any hook is replaced, so that TearDown can give
    // back exactly what stood there.
    servicesAvant_ = U::Services;
    patienceAvant_ = PatieImp::Services;
    PatieImp::Services.PatienterImpression = nullptr;
    composition_.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = 0;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 1;
    U::ChoixRessourcesImprimees = U::ChoixTout;
    profs_ = {ecole_.Dupont, ecole_.Martin, ecole_.Bernard};
    Adresse(ecole_.Dupont, "dupont@exemple.test");
    Adresse(ecole_.Bernard, "bernard@exemple.test");
    // The list is built from profs_ when the run asks for it, not here, so a test may empty or
    // change profs_ after SetUp and the next run sees it.
    U::Services.InitialiserListeProfesseurs = [this](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t p : profs_) l.push_back({p, U::GenreProfesseur, 0});
      return l;
    };
    U::Services.CreerApercu = [this]() -> std::unique_ptr<U::TApercuPage> {
      return std::make_unique<ApercuDeTest>(feuilles_, zooms_);
    };
    // From here the run writes each drawing into dessins_ through this pointer. Nothing empties
    // the vector between two runs, so a test that runs twice clears it itself.
    Z::RessourcesDessinees = &dessins_;
    Z::ServicesImpression.Connecter = [](TCourrierHTML&) { return true; };
    // Takes the place of the real sending: it copies the mail, looks at its files, and answers
    // whether the recipient accepts. The braces fill Envoi in the order of its fields, leaving the
    // two flags at their defaults.
    Z::ServicesImpression.Envoyer = [this](TCourrierHTML& c) {
      Envoi e{c.NomDestinataire, c.AdresseDestinataire, c.Sujet, c.PiecesJointes};
      for (const std::string& f : c.PiecesJointes) {
        // With an error code the lookup does not throw: a file that cannot be examined counts as
        // absent and the test fails on the flag rather than in the middle of the run.
        std::error_code err;
        if (!fs::exists(PagesDeCode::AnsiVersUtf8(f), err)) e.piecesPresentes = false;
      }
      struct stat st {};
      // The mask drops the file type bits from the mode, leaving the permissions: 0700 means the
      // owner alone may list, enter or write. The mode is read only if stat succeeded.
      e.dossierPrive =
          ::stat(PagesDeCode::AnsiVersUtf8(Z::DossierImagesCourriel).c_str(), &st) == 0 &&
          (st.st_mode & 0777) == 0700;
      dossiers_.push_back(Z::DossierImagesCourriel);
      // Recorded before the answer is given, so a refused mail is in envois_ too: its size counts
      // attempts, not deliveries.
      envois_.push_back(e);
      // Only the presence of the address in the map counts; the number stored with it is not read.
      return refuser_.count(c.AdresseDestinataire) == 0;
    };
  }
  void TearDown() override {
    Z::RessourcesDessinees = nullptr;
    // Empties the whole table at once, including ChoixEnvoi and ElevesAImprimer, which tests set
    // with lambdas that may refer to their own local variables.
    Z::ServicesImpression = {};
    // This also removes the picture hook some tests install, which holds a reference to a vector
    // local to the test.
    U::Services = servicesAvant_;
    PatieImp::Services = patienceAvant_;
    // The current composition is a member of this fixture, so the pointer must be dropped before
    // the fixture is destroyed.
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GenreRessourceAffichee = 255;
    WinAffichage::GroupeDeTravailCourant = 0;
    WinAffichage::TypeListeAffichee = 0;
    U::ChoixRessourcesImprimees = U::ChoixSelection;
    TZemCanvasDestination& d = ZemCanvasDestination();
    d.SetSurEmail(false);
    d.SetSurImprimante(false);
    d.SetAvecZoom(true);
  }
  // The order matters: AllerA makes the teacher's record current, the address goes into its
  // buffer, and Modifier then writes that buffer back. The function returns nothing because
  // ASSERT_TRUE can be used only in a void function.
  static void Adresse(std::uint32_t prof, const char* adresse) {
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(prof));
    WinProfesseur::Unite().Tampon()->EMail = adresse;
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  }
  // Neither printer nor mail means the preview, the one destination with zoom. Destination(false,
  // false) is therefore how the tests below ask for a preview.
  static void Destination(bool imprimante, bool email) {
    TZemCanvasDestination& d = ZemCanvasDestination();
    d.SetSurEmail(email);
    d.SetSurImprimante(imprimante);
    d.SetAvecZoom(!imprimante && !email);
  }
  // Keeps the order of drawing and the repeats, so a page of four copies gives the same number
  // four times. Pictures are left out; Mailes returns those.
  std::vector<std::uint32_t> Dessines(bool imprimante) const {
    std::vector<std::uint32_t> r;
    for (const Z::TRessourceDessinee& d : dessins_)
      if (d.Imprimante == imprimante && !d.Image) r.push_back(d.Ressource);
    return r;
  }
  std::vector<std::uint32_t> Mailes() const {
    std::vector<std::uint32_t> r;
    for (const Z::TRessourceDessinee& d : dessins_)
      if (d.Image) r.push_back(d.Ressource);
    return r;
  }

  EcoleGrilles ecole_;
  TCompositionAffichage composition_;
  U::TServicesWinPrUtl servicesAvant_;
  PatieImp::TServicesPatieImp patienceAvant_;
  std::vector<std::uint32_t> profs_;
  std::vector<Z::TRessourceDessinee> dessins_;
  std::vector<Envoi> envois_;
  std::vector<std::string> dossiers_;
  std::map<std::string, int> refuser_;
  std::vector<std::int32_t> feuilles_;
  int zooms_ = 0;
};

// Martin has no address, so he is never among the mailed. When mailing without printing all, he
// alone goes to paper, and the copies choice changes nothing: the last two rows differ by that
// flag and expect the same result.
TEST_F(Run, WhichTimetablesArePrintedAndWhichMailedForEachSendChoice) {
  const std::uint32_t D = ecole_.Dupont, M = ecole_.Martin, B = ecole_.Bernard;
  struct Cas {
    const char* nom;
    bool email, imprimerTout, doubler;
    std::vector<std::uint32_t> imprimes, mailes;
  };
  const Cas cas[] = {
      {"print", false, true, true, {D, M, B}, {}},
      {"print all and mail copies", true, true, true, {D, M, B}, {D, B}},
      {"print all, no copies", true, true, false, {D, M, B}, {}},
      {"mail, print the others", true, false, false, {M}, {D, B}},
      {"mail, print the others, copies asked", true, false, true, {M}, {D, B}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Both lists are filled by appending, so without this each case would also count the drawings
    // and mails of the cases before it.
    dessins_.clear();
    envois_.clear();
    // The pair is read in this order: first whether everything is printed, then whether copies are
    // mailed as well.
    Z::ServicesImpression.ChoixEnvoi = [&c] { return std::pair{c.imprimerTout, c.doubler}; };
    Destination(!c.email, c.email);
    PatiencesScriptees patiences;
    Z::ImprimerEmploisDuTemps();
    EXPECT_EQ(Dessines(true), c.imprimes);
    EXPECT_EQ(Mailes(), c.mailes);
    ASSERT_EQ(envois_.size(), c.mailes.size());
    EXPECT_FALSE(ZemPrinter().Printing);
  }
}

TEST_F(Run, EachMailNamesItsTimetableAndCarriesItsPicturesFromAPrivateFolder) {
  Z::ServicesImpression.ChoixEnvoi = [] { return std::pair{false, false}; };
  Destination(false, true);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  ASSERT_EQ(envois_.size(), 2u);
  const std::string prefixe = Traduction::Traduire("WinPrZemEmploiDuTempsDe") + " ";
  // Mails follow the order of the list and Martin gives none, so Bernard, third in the list, is
  // the second mail.
  for (const auto& [i, prof] : {std::pair{0, ecole_.Dupont}, std::pair{1, ecole_.Bernard}}) {
    const Envoi& e = envois_[static_cast<std::size_t>(i)];
    const std::string nom =
        WinProfesseur::PrenomProfesseur(prof) + " " + WinProfesseur::NomProfesseur(prof);
    // The recipient's name goes through NomDestinataire while the subject is expected to carry the
    // plain name, first name before surname.
    EXPECT_EQ(e.nom, Z::NomDestinataire(nom));
    EXPECT_EQ(e.sujet, prefixe + nom);
    ASSERT_EQ(e.pieces.size(), 1u);
    EXPECT_TRUE(e.piecesPresentes);
    EXPECT_TRUE(e.dossierPrive);
  }
  // The pictures and their folder are gone, the output folder given back.
  for (const Envoi& e : envois_)
    for (const std::string& f : e.pieces) EXPECT_FALSE(fs::exists(PagesDeCode::AnsiVersUtf8(f)));
  // Checked with ASSERT because front() on an empty vector is undefined.
  ASSERT_FALSE(dossiers_.empty());
  EXPECT_FALSE(fs::exists(PagesDeCode::AnsiVersUtf8(dossiers_.front())));
  EXPECT_TRUE(Z::DossierImagesCourriel.empty());
  EXPECT_TRUE(Z::PiecesJointes.empty());
  EXPECT_FALSE(U::ExporterPages);
}

TEST_F(Run, ATimetableWithNothingDrawnIsMailedWithoutAttachment) {
  // The same setting that makes a printed run refuse for lack of lessons. Here the mails still
  // leave, with an empty list of files.
  WinPParm::ParametresImpressionEmploiDuTemps.ZoneUtile[0] = 1;
  Z::ServicesImpression.ChoixEnvoi = [] { return std::pair{false, false}; };
  Destination(false, true);
  PatiencesScriptees patiences;
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk).Repondre(mrOk);
  Z::ImprimerEmploisDuTemps();
  ASSERT_EQ(envois_.size(), 2u);
  for (const Envoi& e : envois_) EXPECT_TRUE(e.pieces.empty()) << e.adresse;
  // The mailed and the printed road each say that nothing was drawn.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduction::Traduire("WinImpressionAucunCoursSurLaPlageDImpression"));
}

TEST_F(Run, ARefusedRecipientIsToldAndTheRunGoesOn) {
  // Dupont comes first in the list, so his refusal happens while Bernard's mail is still to come;
  // finding Bernard at index 1 shows that the run went on.
  refuser_["dupont@exemple.test"] = 1;
  Z::ServicesImpression.ChoixEnvoi = [] { return std::pair{false, false}; };
  Destination(false, true);
  PatiencesScriptees patiences;
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  Z::ImprimerEmploisDuTemps();
  ASSERT_EQ(envois_.size(), 2u);
  EXPECT_EQ(envois_[1].adresse, "bernard@exemple.test");
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre,
            Traduction::Traduire("FicCtrlsEnvoiEmailImpossible"));
  // Searched for rather than compared whole: the text may hold more than this one address and its
  // line end.
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find(
                Traduction::Traduire("FicCtrlsEmailPasEnvoyeA") + " dupont@exemple.test\n"),
            std::string::npos);
}

// For a name, each forbidden character becomes one space and the ends are trimmed; spaces are not
// merged. So " (" gives two spaces, and a carriage return with its line feed gives two as well,
// which keeps the rest of the name from starting a header of its own.
TEST_F(Run, NamesAndSubjectsLoseWhatWouldBreakAHeader) {
  struct Cas {
    const char* nom;
    const char* attendu;
  };
  const Cas cas[] = {{"Jean (Paul) Durand", "Jean  Paul  Durand"},
                     {"  a?b\"c:d*e/f\\g<h>i|j  ", "a b c d e f g h i j"},
                     {"Durand\r\nBcc: x@y", "Durand  Bcc  x@y"},
                     {"Tab\tNul", "Tab Nul"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Z::NomDestinataire(c.nom), c.attendu);
  }
  TCourrierHTML m;
  Z::PreparerCourriel("A", "a@exemple.test", "Marie\r\nBcc: x@y", {"f.gif"}, m);
  // The subject is less strict than the name: the line break turns into two spaces but the colon
  // stays.
  EXPECT_EQ(m.Sujet, Traduction::Traduire("WinPrZemEmploiDuTempsDe") + " Marie  Bcc: x@y");
  EXPECT_EQ(m.PiecesJointes, std::vector<std::string>{"f.gif"});
  EXPECT_TRUE(m.Lignes.empty());
  // The same mail object is used again: its subject is replaced, not added to, and cut at 100
  // characters, since the prefix and 200 letters would be far longer.
  Z::PreparerCourriel("A", "a@exemple.test", std::string(200, 'x'), {}, m);
  EXPECT_EQ(m.Sujet.size(), 100u);
}

TEST_F(Run, OneGridAPeriodMailsEachTeacherOnceWithEveryPeriodsPicture) {
  // A quarterly calendar in the base, the whole year shown, one page a
  // period: each teacher comes once a period in the run.
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestriel", WinCalendrier::ModeleTrimestriel, 1));
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(WinCalendrier::Unite().NumeroCourant()));
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  U::ParPeriode = true;
  U::AnneeEntiere = false;
  Z::ServicesImpression.ChoixEnvoi = [] { return std::pair{false, false}; };
  Destination(false, true);
  PatiencesScriptees patiences;
  U::CreerPeriodesImprimees();
  U::RemplirPeriodesImprimees(U::GenreProfesseur, 0);
  // The list of periods is built and released here only to learn how many pictures a mail must
  // carry, which is one less than the number of entries.
  const std::size_t parPeriode = U::NombrePeriodesImprimees() - 1;
  U::LibererPeriodesImprimees();
  // With a single period, one picture a mail would prove nothing about gathering several periods.
  ASSERT_GE(parPeriode, 3u);
  Z::ImprimerEmploisDuTemps();
  // TearDown does not reset these three settings, so they are put back before the checks on the
  // mails, where a failed ASSERT would leave the test at once.
  U::ParPeriode = false;
  U::AnneeEntiere = true;
  WinDomaine::SemainesSelectionnees = semaines;
  // Dupont and Bernard have an address: one mail each, after their last
  // period, with a picture of each period (the file names carry it).
  ASSERT_EQ(envois_.size(), 2u);
  EXPECT_EQ(envois_[0].adresse, "dupont@exemple.test");
  EXPECT_EQ(envois_[1].adresse, "bernard@exemple.test");
  for (const Envoi& e : envois_) {
    SCOPED_TRACE(e.adresse);
    EXPECT_EQ(e.pieces.size(), parPeriode);
    std::vector<std::string> p = e.pieces;
    std::sort(p.begin(), p.end());
    // std::unique sees only equal neighbours, hence the sorted copy. It returns the end when it
    // removes nothing, which means that no file is attached twice.
    EXPECT_EQ(std::unique(p.begin(), p.end()), p.end());
    EXPECT_TRUE(e.piecesPresentes);
  }
}

TEST_F(Run, TheCoursesDisplayPrintsTheTimetableItsWorkingGridShows) {
  // Données › Cours › Grilles: the grid the user works in shows 6A, while
  // the teachers' list would give the three teachers.
  ecole_.Cours(ecole_.Francais, 2, AB, {{L::Classe, ecole_.c6A}, {L::Professeur, ecole_.Dupont}}, 3);
  GrilleDeTest grille;
  grille.DefinirGenre(WinMulti::AffichageClasse);
  grille.DefinirRessource(ecole_.c6A);
  // The hook hands out the address of a local grid. It is emptied at the end of the test, before
  // the grid is destroyed, as TearDown does not touch this table.
  WinGrill::ServicesEvaluation.GrilleDeTravail = [&grille]() -> TModeleGrilleZoom* {
    return &grille;
  };
  WinAffichage::TypeListeAffichee = 6;
  composition_.GenreListe = 7;
  EXPECT_EQ(Z::GenreRessourceGrilleZoom(), U::GenreClasse);
  EXPECT_EQ(Z::NomRessourceGrilleZoom(), WinClasse::Unite().Vue().Si(ecole_.c6A)->Nom.str());
  WinPParm::GenreImpressionCourant = 2;
  Destination(true, false);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  // One drawing, the class of the grid, although profs_ still holds three teachers: the list is
  // not what is printed here.
  EXPECT_EQ(Dessines(true), std::vector<std::uint32_t>{ecole_.c6A});
  // A grid showing nothing: a teacher's kind, no name.
  grille.DefinirRessource(0);
  EXPECT_EQ(Z::GenreRessourceGrilleZoom(), U::GenreProfesseur);
  EXPECT_EQ(Z::NomRessourceGrilleZoom(), "");
  WinGrill::ServicesEvaluation.GrilleDeTravail = nullptr;
  WinPParm::GenreImpressionCourant = 0;
}

// Two places across by two down make four. With the same grid on the whole page, three teachers
// give 3 × 4 = 12 drawings on three sheets, grouped by teacher.
TEST_F(Run, TheSameGridFillsAPageWithFourCopies) {
  WinPParm::ParametresImpressionEmploiDuTemps.NombreX[0] = 2;
  WinPParm::ParametresImpressionEmploiDuTemps.NombreY[0] = 2;
  WinPParm::ParametresImpressionEmploiDuTemps.MemeGrilleSurPage = 1;
  Destination(false, false);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  const std::uint32_t D = ecole_.Dupont, M = ecole_.Martin, B = ecole_.Bernard;
  EXPECT_EQ(Dessines(false), (std::vector<std::uint32_t>{D, D, D, D, M, M, M, M, B, B, B, B}));
  EXPECT_EQ(feuilles_.size(), 3u);
}

// A planning's print leaves its kind of page behind: the timetable run
// after it still draws timetable pages, four copies a sheet.
TEST_F(Run, ATimetableRunAfterAPlanningDrawsTimetablePages) {
  WinPParm::ParametresImpressionEmploiDuTemps.NombreX[0] = 2;
  WinPParm::ParametresImpressionEmploiDuTemps.NombreY[0] = 2;
  WinPParm::ParametresImpressionEmploiDuTemps.MemeGrilleSurPage = 1;
  // Stands for what an earlier planning print would leave. The run must set the type back to 0
  // itself, as the check after it shows.
  U::TypeImpression = 3;
  Destination(false, false);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  EXPECT_EQ(U::TypeImpression, 0);
  EXPECT_EQ(Dessines(false).size(), 12u);
  EXPECT_EQ(feuilles_.size(), 3u);
}

TEST_F(Run, AZoomChangeRedrawsThePageUnderTheSameNumber) {
  zooms_ = 1;
  Destination(false, false);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  const std::uint32_t D = ecole_.Dupont, M = ecole_.Martin, B = ecole_.Bernard;
  // Dupont is drawn twice because his page is redrawn whole. His two sheets share a number and
  // Martin's is higher, so the redraw uses up no number.
  EXPECT_EQ(Dessines(false), (std::vector<std::uint32_t>{D, D, M, B}));
  ASSERT_EQ(feuilles_.size(), 4u);
  EXPECT_EQ(feuilles_[0], feuilles_[1]);
  EXPECT_LT(feuilles_[1], feuilles_[2]);
}

TEST_F(Run, APreviewClosedEarlierDoesNotStopTheNextOne) {
  // The test window raises this flag again only once a sheet is shown, so the run itself must
  // raise it at its start or no sheet would come.
  U::ContinuerApercu = false;
  Destination(false, false);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  EXPECT_EQ(Dessines(false).size(), 3u);
  EXPECT_EQ(feuilles_.size(), 3u);
}

// A publication hands each resource's pages over as one picture: its pages
// count from 1, whatever came before (a page numbered on would be stacked
// under the picture an earlier publication left in the folder).
TEST_F(Run, ThePublishedPagesOfEachResourceCountFromOne) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pages;
  U::Services.EnregistrerImagePage = [&pages](const QImage&, const U::TPageExportee& p) {
    pages.emplace_back(p.Ressource, p.Page);
  };
  U::ExporterPages = true;
  Destination(false, false);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  U::ExporterPages = false;
  ASSERT_GE(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // A page opens a new resource if it is the first of all or if its resource differs from the
    // previous one. Resources 7, 7, 9 must thus come with pages 1, 2, 1.
    const bool premiere = i == 0 || pages[i - 1].first != pages[i].first;
    EXPECT_EQ(pages[i].second, premiere ? 1 : pages[i - 1].second + 1) << i;
  }
}

TEST_F(Run, TheWebPagesGivenAreDrawnAgainOneAResource) {
  // The web publication's pictures: each page with its resource and number.
  std::vector<std::pair<std::int32_t, std::int32_t>> pages;
  U::Services.EnregistrerImagePage = [&pages](const QImage&, const U::TPageExportee& p) {
    pages.emplace_back(p.Ressource, p.Page);
  };
  U::ExporterPages = true;
  Destination(false, false);
  // Values other than those of SetUp, so that the checks at the end tell a state given back from
  // one merely reset.
  WinAffichage::GroupeDeTravailCourant = 2;
  WinAffichage::TypeListeAffichee = 4;
  PatiencesScriptees patiences;
  // Bernard is asked for before Dupont, the reverse of the teachers' list: the pictures must
  // follow the request.
  Z::LancerRegenerationWeb({{0, ecole_.Bernard, false, 0}, {0, ecole_.Dupont, false, 0}});
  U::ExporterPages = false;
  // Mailes selects drawings made as pictures, which includes those of the web; no mail is involved
  // here.
  EXPECT_EQ(Mailes(), (std::vector<std::uint32_t>{ecole_.Bernard, ecole_.Dupont}));
  const auto b = static_cast<std::int32_t>(ecole_.Bernard),
             d = static_cast<std::int32_t>(ecole_.Dupont);
  EXPECT_EQ(pages, (std::vector<std::pair<std::int32_t, std::int32_t>>{{b, 1}, {d, 1}}));
  // The displays' state given back.
  EXPECT_EQ(WinAffichage::GroupeDeTravailCourant, 2);
  EXPECT_EQ(WinAffichage::TypeListeAffichee, 4);
  EXPECT_FALSE(Z::RegenerationWebEnCours);
  EXPECT_FALSE(U::RegenerationWeb);
}

TEST_F(Run, WhatIsRefusedBeforeAndAfterTheWalk) {
  auto& s = WinPParm::ParametresImpressionEmploiDuTemps;
  struct Cas {
    const char* nom;
    std::function<void()> regler;
    const char* message;
    bool dessine;
  };
  // Each row spoils one thing and expects one message and no drawing. In the first, the range runs
  // from place 5 to place 2.
  const Cas cas[] = {
      {"the last place before the first",
       [&s] {
         s.HeureDebut[0] = 5;
         s.HeureFin[0] = 2;
       },
       "WinPrZemSaisieParametresIncorrecte", false},
      {"nothing on the printed range", [&s] { s.ZoneUtile[0] = 1; },
       "WinImpressionAucunCoursSurLaPlageDImpression", false},
      {"nobody to print", [this] { profs_.clear(); }, "WinPrZemAucuneDonnee", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Parameters and teachers are set afresh before the row's own change; otherwise the inverted
    // range of the first row would still be there for the second, and the emptied list for any row
    // after it.
    WinPParm::InitialiserParametresImpression(false);
    profs_ = {ecole_.Dupont, ecole_.Martin, ecole_.Bernard};
    c.regler();
    dessins_.clear();
    Destination(true, false);
    PatiencesScriptees patiences;
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    Z::ImprimerEmploisDuTemps();
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire(c.message));
    EXPECT_EQ(!dessins_.empty(), c.dessine);
    EXPECT_FALSE(ZemPrinter().Printing);
  }
}

TEST_F(Run, AnInterruptionStopsAtTheNextResourceAndKeepsWhatWasDrawn) {
  Destination(false, false);
  PatiencesScriptees patiences;
  // The stop takes effect between resources: Dupont's sheet is already complete and is kept, while
  // Martin and Bernard are not drawn.
  patiences.InterrompreApres(2);
  Z::ImprimerEmploisDuTemps();
  EXPECT_EQ(Dessines(false), (std::vector<std::uint32_t>{ecole_.Dupont}));
  EXPECT_EQ(feuilles_.size(), 1u);
}

// The mails of the run as a mail server on loopback receives them.
class RunServeur : public Run {
 protected:
  // Starts from the ordinary fixture, then takes away its two mail hooks so that the run uses the
  // program's own connection and sending. The folder carries the process number, so tests run in
  // parallel do not share it.
  void SetUp() override {
    Run::SetUp();
    racine_ = fs::path(testing::TempDir()) / ("edt-smtp-" + std::to_string(::getpid()));
    fs::remove_all(racine_);
    fs::create_directories(racine_);
    Registre::DefinirFichierReglages((racine_ / "reglages.ini").string());
    Z::ServicesImpression.Connecter = nullptr;
    Z::ServicesImpression.Envoyer = nullptr;
  }
  // Undone from the inside out: the connection is closed and the settings path dropped before
  // their folder is removed, and the base fixture comes last.
  void TearDown() override {
    CourrierHTML::FermerConnexion();
    CourrierHTML::DefinirCertificatsSupplementaires("");
    Registre::DefinirFichierReglages("");
    fs::remove_all(racine_);
    Run::TearDown();
  }
  fs::path racine_;
};

TEST_F(RunServeur, EachTeacherWithAnAddressReceivesHisTimetable) {
  TServeurSmtp serveur(racine_ / "serveur", "tls");
  ASSERT_FALSE(serveur.Port().empty());
  // The mail side must know the server's certificate before the run connects over TLS; TearDown
  // withdraws it.
  CourrierHTML::DefinirCertificatsSupplementaires(serveur.Certificat().string());
  TypeInfosInternet reglages;
  reglages.ServeurSMTP = "localhost";
  reglages.PortSMTP = serveur.Port();
  reglages.Email = "vie.scolaire@college.test";
  reglages.Nom = "Collège";
  ASSERT_TRUE(ParametresInternet::EcrireRegistreCorvane(reglages, true));
  Z::ServicesImpression.ChoixEnvoi = [] { return std::pair{false, false}; };
  Destination(false, true);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  ASSERT_EQ(serveur.NombreMessages(), 2);
  const std::string prefixe = Traduction::Traduire("WinPrZemEmploiDuTempsDe") + " ";
  // The server numbers its messages from 1, unlike envois_, which is indexed from 0.
  for (const auto& [n, prof] : {std::pair{1, ecole_.Dupont}, std::pair{2, ecole_.Bernard}}) {
    SCOPED_TRACE(n);
    const auto m = serveur.Message(n);
    // One recipient a mail, checked with ASSERT because the next line reads through the iterator
    // that find returns.
    ASSERT_EQ(m.count("RCPT"), 1u);
    EXPECT_EQ(m.find("RCPT")->second, WinProfesseur::EMailProfesseur(prof));
    EXPECT_EQ(m.find("Subject")->second, prefixe + WinProfesseur::PrenomProfesseur(prof) + " " +
                                             WinProfesseur::NomProfesseur(prof));
    EXPECT_EQ(m.count("Attachment"), 1u);
  }
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// Fills the current record's buffer and inserts it. Returns the new student's number, or 0 if the
// insertion fails, which callers must check. InitialiserEleve comes first, as it would otherwise
// undo the fields set here.
std::uint32_t Eleve(const char* nom, const char* prenom, const char* adresse) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = nom;
  e.Prenom = prenom;
  e.Email = adresse;
  return WinEleve::InsererEleveCourant() ? WinEleve::Unite().NumeroCourant() : 0;
}

// The guardian is created without an address, then the record just made current is completed and
// written back. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a
// value.
std::uint32_t Responsable(const char* nom, const char* prenoms, const char* adresse) {
  EXPECT_TRUE(WinResponsable::CreerResponsable(nom, prenoms, "", 4));
  const std::uint32_t r = WinResponsable::Unite().NumeroCourant();
  WinResponsable::Unite().Tampon()->EMail = adresse;
  EXPECT_TRUE(Xi::Modifier(WinResponsable::Unite().Handle()));
  return r;
}

// Léa has an address, as does her mother, but her father has none; Tom has none, but his guardian
// does. That makes three mails: Léa, Anne, then Jean. A student without an address does not keep
// his guardians from being served.
TEST_F(Run, AStudentsTimetableGoesToHimAndToEachGuardianWithAnAddress) {
  const std::uint32_t lea = Eleve("Martin", "Léa", "lea@exemple.test");
  const std::uint32_t tom = Eleve("Petit", "Tom", "");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(tom, 0u);
  const std::uint32_t mere = Responsable("Martin", "Anne", "anne@exemple.test");
  const std::uint32_t pere = Responsable("Martin", "Paul", "");
  const std::uint32_t tuteur = Responsable("Roux", "Jean", "jean@exemple.test");
  // The two calls after this one act on the current record, so Léa's guardians must both be set
  // before Tom's record is created and takes its place.
  ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(lea));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(mere));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(pere));
  ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(tom));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(tuteur));
  WinAffichage::TypeListeAffichee = 3;
  WinAffichage::GenreRessourceAffichee = 255;
  composition_.GenreListe = 4;
  Z::ServicesImpression.ElevesAImprimer = [&] {
    return std::vector<Z::TEleveImprime>{{lea, ecole_.c6A}, {tom, ecole_.c6A}};
  };
  Z::ServicesImpression.ChoixEnvoi = [] { return std::pair{false, false}; };
  Destination(false, true);
  PatiencesScriptees patiences;
  Z::ImprimerEmploisDuTemps();
  ASSERT_EQ(envois_.size(), 3u);
  EXPECT_EQ(envois_[0].adresse, "lea@exemple.test");
  EXPECT_EQ(envois_[1].adresse, "anne@exemple.test");
  EXPECT_EQ(envois_[2].adresse, "jean@exemple.test");
  EXPECT_EQ(envois_[1].nom, "Anne Martin");
  // Léa's two mails carry the same pictures, there until the last.
  EXPECT_EQ(envois_[0].pieces, envois_[1].pieces);
  EXPECT_TRUE(envois_[1].piecesPresentes);
  const std::string prefixe = Traduction::Traduire("WinPrZemEmploiDuTempsDe") + " ";
  // The mail is addressed to the guardian by name, but its subject names the student whose
  // timetable it carries.
  EXPECT_EQ(envois_[1].sujet, prefixe + "Léa Martin");
  EXPECT_EQ(envois_[2].sujet, prefixe + "Tom Petit");
  for (const Envoi& e : envois_)
    for (const std::string& f : e.pieces) EXPECT_FALSE(fs::exists(PagesDeCode::AnsiVersUtf8(f)));
}

}  // namespace
}  // namespace zem::tests
