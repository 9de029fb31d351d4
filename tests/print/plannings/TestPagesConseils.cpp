// The councils' planning of a small school's session drawn to a PDF and
// read back: the session's label and dates, the days, the classes, their
// chairpersons and rooms, a closing date; a council over both ends of the
// printed hours drawn; the pages as the days fill them, none without a
// council; 21 councils at one time drawn as one box "(1)"; a last place
// before the first refused. Then the procedure of the councils' display:
// no session refused, the settings corrected and given the session's
// dates before the window opens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/Garde.h"
#include "framework/noyau/VclDialogue.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinSalle.h"
#include "print/ImprimantesDeTest.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/PdfDePlanning.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrCPl.h"
#include "model/BaseDeTest.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace CP = ParametresConseilsPlannings;
namespace PU = WinPrUtl;

// A school working Monday to Friday, classes 6A and 5B, and a session "T1"
// of the week of 17 November 2025 (five days of four places, two an hour)
// with a council per class, not placed.
class SessionDeConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    TypeInfosBase& base = WinPreference::InfosBaseCourante();
    const TDateTime lundi = EncodeDate(2025, 11, 17);
    for (int j = 0; j < 7; ++j) base.JoursOuvres[j] = 0;
    for (int j = 0; j < 5; ++j)
      if (const int i = WinJoursOuvres::IndiceDuJourDeLaDate(lundi + j); i >= 0) base.JoursOuvres[i] = 1;
    WinConseilDeClasse::TParamCreationConseil p;
    for (const char* nom : {"6A", "5B"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      p.Classes.push_back(WinClasse::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T1", lundi, lundi + 4));
    session_ = WinSessionConseil::Unite().NumeroCourant();
    TSessionConseil& s = *WinSessionConseil::Unite().Tampon();
    s.DureeParJour = 4;
    s.PlacesParHeure = 2;
    s.PlacesDansSession = 4 * s.JoursDansSession;
    ASSERT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
    ASSERT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session_, p));
    ASSERT_EQ(p.ConseilsCrees.size(), 2u);
    conseils_ = p.ConseilsCrees;
  }

  // A council's course put at a place of the session with a state.
  static void Placer(std::uint32_t conseil, std::int32_t place, std::uint8_t etat = 3) {
    ASSERT_TRUE(WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours));
    WinCours::Unite().Tampon()->Place = place;
    WinCours::Unite().Tampon()->Etat = etat;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::vector<std::uint32_t> conseils_;
  std::uint32_t session_ = 0;
};

class PagesConseils : public SessionDeConseils {
 protected:
  void SetUp() override {
    SessionDeConseils::SetUp();
    WinAffSessionConseil::ChoisirSession(session_);
    vclprint::Finaliser();
    vclprint::Initialiser();
    ZemPrinter().GetPrinterIndex();
    PU::Initialiser();
    CP::InitialiserParametresConseilsPlannings(false);
    CP::Parametres.Portrait = 0;
    CP::Parametres.HeuresEnAbscisse = 1;
    CP::Parametres.JoursParPage = 5;
    services_ = PU::Services;
  }
  void TearDown() override {
    ZemCanvasDestination().SetSurImprimante(false);
    CP::InitialiserParametresConseilsPlannings(true);
    PU::Services = services_;
    WinAffSessionConseil::ChoisirSession(0);
    ZemPrinter().SetOrientation(0);
    InstallerImprimantesDeTest();
  }
  PU::TServicesWinPrUtl services_;

  // A chairperson and a room for a council, and the date its marks close.
  void Completer(std::uint32_t conseil, const char* president, const char* salle,
                 TDateTime cloture) {
    const std::uint32_t cours = WinConseilDeClasse::Unite().Vue()[conseil].Cours;
    ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil(president));
    ASSERT_TRUE(WinCours::ModifierPresidentConseilCours(
        cours, WinPresidentConseil::Unite().NumeroCourant()));
    ASSERT_TRUE(WinSalle::CreerSalle(salle));
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        cours, WinSalle::Unite().NumeroCourant(), 4, WinPeriode::AnneeComplete));
    if (cloture != 0) {
      ASSERT_TRUE(WinConseilDeClasse::ModifierClotureNotesConseil(conseil, cloture));
    }
  }

  // The run written to a PDF; its text, and its pages.
  static std::string Pdf(int& pages) {
    return PlanningEnPdf(pages, [] { WinPrCPl::Imprimer(); }, "ZEM_COPIE_PDF_CONSEILS");
  }
};

bool ContientTexte(const std::string& texte, const std::string& partie) {
  return texte.find(partie) != std::string::npos;
}

TEST_F(PagesConseils, APageShowsTheSessionItsDaysClassesChairpersonsRoomsAndClosingDate) {
  const TDateTime lundi = EncodeDate(2025, 11, 17);
  Completer(conseils_[0], "Martin", "S12", EncodeDate(2025, 12, 12));
  Completer(conseils_[1], "Bernard", "S14", 0);
  Placer(conseils_[0], 0 * 4 + 1);  // Monday, second place
  Placer(conseils_[1], 2 * 4 + 0);  // Wednesday, first place
  int pages = 0;
  const std::string texte = Pdf(pages);
  EXPECT_EQ(pages, 1);
  for (const std::string& attendu :
       {std::string("Planning des conseils de classe"),
        std::string("T1 (Du lundi 17 novembre au mercredi 19 novembre)"),
        FormatDateTime("ddd d mmm", lundi), FormatDateTime("ddd d mmm", lundi + 2),
        std::string("6A"), std::string("5B"), std::string("Martin"), std::string("Bernard"),
        std::string("S12"), std::string("S14"), std::string("(12 déc.)"),
        std::string("Les dates et horaires indiqués")})
    EXPECT_TRUE(ContientTexte(texte, PagesDeCode::AnsiVersUtf8(attendu))) << attendu << "\n" << texte;
  // Tuesday holds no council: not printed.
  EXPECT_FALSE(ContientTexte(texte, PagesDeCode::AnsiVersUtf8(FormatDateTime("ddd d mmm", lundi + 1))));
}

TEST_F(PagesConseils, ACouncilOverBothEndsOfThePrintedHoursIsDrawnCutToThem) {
  CP::Parametres.PremierePlace = 1;
  CP::Parametres.DernierePlace = 2;
  WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseils_[0]].Cours);
  WinCours::Unite().Tampon()->Duree = 4;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  Placer(conseils_[0], 1 * 4 + 0);  // Tuesday, the whole day
  int pages = 0;
  const std::string texte = Pdf(pages);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(ContientTexte(texte, "6A")) << texte;
}

TEST_F(PagesConseils, ATitleTooLongForThePageAtTheSmallestSizeIsCut) {
  Placer(conseils_[0], 1);
  std::string titre;
  for (int i = 0; i < 25; ++i) titre += "Conseils" + std::to_string(i) + "_";
  CP::Parametres.Commentaire.Assigner(titre);
  CP::Parametres.Portrait = 1;
  CP::Parametres.MargeGauche = CP::Parametres.MargeDroite = 100;
  int pages = 0;
  const std::string texte = Pdf(pages);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(ContientTexte(texte, "Conseils0_Conseils1_")) << texte;
  EXPECT_FALSE(ContientTexte(texte, "Conseils24_")) << texte;
}

// The footer's lines run along the page's width: on a portrait page, a
// footer wider than the width but not than the height takes two lines off
// the grid, not one.
TEST_F(PagesConseils, TheFooterIsMeasuredAlongTheWidthOfAPortraitPage) {
  Placer(conseils_[0], 1);
  CP::Parametres.Portrait = 1;
  CP::Parametres.PiedDePage.Assigner("Pied");
  WinPrCPl::Imprimer();
  const WinPrCPl::TMiseEnPage court = WinPrCPl::MiseEnPage;
  ASSERT_LT(court.W, court.H);
  PU::DefinirHauteurPolice(court.T);
  std::string pied;
  while (ZemCanvasDestination().TextWidth(pied) < court.W + court.W / 5) pied += "Conseils ";
  ASSERT_LT(ZemCanvasDestination().TextWidth(pied), court.H);
  CP::Parametres.PiedDePage.Assigner(pied);
  WinPrCPl::Imprimer();
  EXPECT_LT(WinPrCPl::MiseEnPage.H, court.H);
  EXPECT_EQ(WinPrCPl::MiseEnPage.W, court.W);
}

TEST_F(PagesConseils, PagesFollowTheDaysAndNoneIsDrawnWithoutACouncil) {
  struct CasPages {
    std::uint8_t AvecJoursSansConseil;
    std::int32_t JoursParPage;
    std::int32_t Pages;
  };
  // No council placed: with the days without one, the session's five days.
  for (const CasPages& c : {CasPages{0, 5, 0}, CasPages{1, 5, 1}, CasPages{1, 2, 3}}) {
    CP::Parametres.AvecJoursSansConseil = c.AvecJoursSansConseil;
    CP::Parametres.JoursParPage = c.JoursParPage;
    WinPrCPl::Imprimer();
    EXPECT_EQ(WinPrCPl::PagesImprimees, c.Pages) << int(c.AvecJoursSansConseil) << c.JoursParPage;
  }
}

TEST_F(PagesConseils, TwentyOneCouncilsAtOneTimeAreOneNumberedBox) {
  WinConseilDeClasse::TParamCreationConseil p;
  for (int i = 0; i < 19; ++i) {
    ASSERT_TRUE(WinClasse::CreerClasse("C" + std::to_string(10 + i)));
    p.Classes.push_back(WinClasse::Unite().NumeroCourant());
  }
  ASSERT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session_, p));
  std::vector<std::uint32_t> conseils = conseils_;
  conseils.insert(conseils.end(), p.ConseilsCrees.begin(), p.ConseilsCrees.end());
  ASSERT_EQ(conseils.size(), 21u);
  for (std::uint32_t k : conseils) Placer(k, 1 * 4 + 1);
  int pages = 0;
  const std::string texte = Pdf(pages);
  EXPECT_EQ(WinPrCPl::Debordements, 1);
  EXPECT_TRUE(ContientTexte(texte, "(1)")) << texte;
  EXPECT_FALSE(ContientTexte(texte, "6A")) << texte;
  // Twenty are laid in lanes and written.
  Placer(conseils.back(), WinConseilDeClasse::PlaceNonPlacee, WinConseilDeClasse::EtatNonPlace);
  const std::string vingt = Pdf(pages);
  EXPECT_EQ(WinPrCPl::Debordements, 0);
  EXPECT_TRUE(ContientTexte(vingt, "6A")) << vingt;
}

TEST_F(PagesConseils, ALastPlaceBeforeTheFirstIsRefusedBeforeAnythingIsDrawn) {
  Placer(conseils_[0], 1);
  CP::Parametres.PremierePlace = 3;
  CP::Parametres.DernierePlace = 2;
  reponses_.Repondre(mrOk);
  WinPrCPl::ImprimerPlanningsConseils();
  EXPECT_EQ(WinPrCPl::PagesImprimees, 0);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("WinPrCplSaisieParametresIncorrecte"));
}

// ---------------------------------------------------------------------------
// The procedure of the councils' planning display

// A print window that answers as told and notes what the settings were
// when it opened.
struct FenetreConseils final : TFenetreImpression {
  std::vector<std::int32_t>* Reponses;
  std::vector<TypeParametresConseilsPlannings>* Vus;
  std::vector<std::int32_t>* Tags;
  void DefinirTag(std::int32_t tag) override { Tags->push_back(tag); }
  std::int32_t MontrerModal() override {
    Vus->push_back(CP::Parametres);
    if (Reponses->empty()) return mrCancel;
    const std::int32_t r = Reponses->front();
    Reponses->erase(Reponses->begin());
    return r;
  }
};

class ProcedureConseils : public PagesConseils {
 protected:
  void SetUp() override {
    PagesConseils::SetUp();
    WinImpression::DefinirFenetre(
        &WinImpression::ImprimerPlanningsConseils,
        {[this] {
           auto f = std::make_unique<FenetreConseils>();
           f->Reponses = &reponses;
           f->Vus = &vus;
           f->Tags = &tags;
           return std::unique_ptr<TFenetreImpression>(std::move(f));
         },
         [this] { ++executions; }});
  }
  void TearDown() override {
    WinImpression::DefinirFenetre(&WinImpression::ImprimerPlanningsConseils, {});
    PagesConseils::TearDown();
  }
  std::vector<std::int32_t> reponses, tags;
  std::vector<TypeParametresConseilsPlannings> vus;
  int executions = 0;
};

TEST_F(ProcedureConseils, TheDisplaysKeyOpensTheWindowWithTheSessionsDatesAndHours) {
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  const TDefFormImpression* e = d->Entree("CONS.CONS.PLANNING");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ProcedureImpression, &WinImpression::ImprimerPlanningsConseils);
  EXPECT_EQ(e->TagImpression, 102);
  // Dates and hours narrowed by an earlier request, and a damaged block.
  CP::Parametres.DateDebut = EncodeDate(2025, 11, 18);
  CP::Parametres.DernierePlace = 1;
  CP::Parametres.JoursParPage = 3;
  reponses = {mrYes, mrOk};
  d->OuvrirImpression("cons.cons.planning");
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].DateDebut, EncodeDate(2025, 11, 17));
  EXPECT_EQ(vus[0].DateFin, EncodeDate(2025, 11, 21));
  EXPECT_EQ(vus[0].DernierePlace, 3);
  // A sound block keeps the user's choices.
  EXPECT_EQ(vus[0].JoursParPage, 3);
  EXPECT_EQ(executions, 2);
  EXPECT_EQ(tags, (std::vector<std::int32_t>{102, 102}));

  vus.clear();
  CP::Parametres.Reserve16 = 0;
  d->OuvrirImpression("cons.cons.planning");
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].Reserve16, 1);
  EXPECT_EQ(vus[0].JoursParPage, 12);
}

TEST_F(ProcedureConseils, WithoutACurrentSessionNothingOpens) {
  WinAffSessionConseil::ChoisirSession(0);
  reponses_.Repondre(mrOk);
  WinImpression::ImprimerPlanningsConseils(102);
  EXPECT_TRUE(vus.empty());
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, Traduction::Traduire("WinPrZemAucuneDonnee"));
}

}  // namespace
}  // namespace zem::tests
