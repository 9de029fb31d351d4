// The meeting lists' prints: the rows of a teacher's, a student's or
// everybody's list, a meeting never on a page's last three lines with the
// title continued and the headings on every page, the lists of parents who
// meet apart; the meetings list as the display holds it; through the
// forms, the option kept and a first page read back from a PDF.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <QCheckBox>

#include "app/noyau/WinArborescence.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpListeRencontre.h"
#include "print/meetings-absences/FicImpListeRencontreParentsProfesseur.h"
#include "print/meetings-absences/WinImpListeRencontre.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem::tests {
namespace {

namespace WL = WinImpListeRencontre;
namespace ARL = WinAffRencontre;

// Checks the printed meeting lists at three levels: the rows built in memory, the conversion of
// one meeting to a row, and the forms whose PDF is read back as text. The fixture adds its
// meetings to those of its base class, then tests fill a page-sized row list or drive a form
// through PreparerReport and EcrirePdf. The display's list and its active flag live outside the
// fixture, so TearDown resets them. Calls named "Courante" or "Courant" act on the record last
// moved to, so a move must come first.
class ImpListeRencontre : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    WL::Initialiser();
    ARL::AffichageListeRencontreActif = true;
    // Alpha meets six more students: his list takes three pages of ten.
    std::vector<std::uint32_t> parents;
    // With Martin, whom alpha_ also meets, this makes seven meetings. Pages of ten lines hold
    // three each, so they split 3 + 3 + 1; changing this list changes the expected pages of the
    // first test.
    for (const char* nom : {"Blanc", "Colin", "David", "Faure", "Garnier", "Henry"})
      Rencontre(session_, EleveEtParents(nom, parents), alpha_, parents);
    // Vidal's parents meet Bravo apart.
    vidal_ = EleveEtParents("Vidal", vidalParents_);
    // The change on the next line applies to the current student's parents, so the move to Vidal
    // has to come first.
    EXPECT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(vidal_));
    EXPECT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
    // One meeting per parent, each with a single parent in its list, so that Vidal has something
    // to show on both parents' lists.
    for (const std::uint32_t p : vidalParents_) Rencontre(session_, vidal_, bravo_, {p});
  }
  void TearDown() override {
    // The flag and the list would otherwise outlast this test and reach the next one. They are
    // cleared before the base class takes down its own data.
    ARL::AffichageListeRencontreActif = false;
    ARL::DetruireListeRencontres();
    RencontresImpressionDeTest::TearDown();
  }
  // Each row as its kind, with the student of a meeting, the title's text.
  static std::vector<std::string> Resume(const TLignesImpListeRencontre& lignes) {
    // Reduces rows to short strings that a whole page can be compared with: "Vidal Léa" becomes
    // "Vidal", and a name without a space is kept whole because find then gives npos. A title row
    // carries its text in Heure. Blank, heading and legend rows show just their kind.
    std::vector<std::string> v;
    for (const TLigneImpListeRencontre& l : lignes.Lignes())
      v.push_back(l.Genre == "Liste" ? l.Eleve.substr(0, l.Eleve.find(' ')) : l.Genre == "Titre" ? "Titre " + l.Heure : l.Genre);
    return v;
  }
  std::uint32_t vidal_ = 0;
  // Index 0 is the parent named by side 1 of TitreEleve and index 1 the one named by side 2; the
  // title checks rely on this order.
  std::vector<std::uint32_t> vidalParents_;
};

TEST_F(ImpListeRencontre, TheListsFollowTheElementsAndTheirPages) {
  const std::string titreAlpha = "Titre " + WL::TitreProfesseur(alpha_),
                    suiteAlpha = titreAlpha + " " + Traduction::Traduire("FicImpListeRencontreSuite"),
                    titreCharlie = "Titre " + WL::TitreProfesseur(charlie_);
  const std::vector<std::string> fin = {"", "Legende"};
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> elements;
    bool parPage;
    std::vector<std::string> attendu;
  };
  // Each expected list is padded with blank rows to full pages of ten. Two teachers on one list
  // get no title: 2 headings, 2 meetings, a blank and the legend make 6 rows, then 4 blanks. A
  // title appears for a teacher printed alone or when each has his own page.
  const std::vector<Cas> cas = {
      // Three meetings a page: never one on its last three lines, and the
      // title continued over the headings on the next.
      {"one teacher over three pages", {alpha_}, true,
       {titreAlpha, "", "T1", "T2", "Blanc", "Colin", "David", "", "", "",
        suiteAlpha, "", "T1", "T2", "Faure", "Garnier", "Henry", "", "", "",
        suiteAlpha, "", "T1", "T2", "Martin", "", "Legende", "", "", ""}},
      // Alone, the teacher keeps his title without the option.
      {"one teacher without the option", {charlie_}, false,
       {titreCharlie, "", "T1", "T2", "Roux", "", "Legende", "", "", ""}},
      {"two teachers on one list", {charlie_, delta_}, false,
       {"T1", "T2", "Roux", "Simon", "", "Legende", "", "", "", ""}},
      {"two teachers, one per page", {charlie_, delta_}, true,
       {titreCharlie, "", "T1", "T2", "Roux", "", "Legende", "", "", "",
        "Titre " + WL::TitreProfesseur(delta_), "", "T1", "T2", "Simon", "", "Legende", "", "", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TLignesImpListeRencontre lignes(10);
    // The last argument names the column to sort by: Martin is expected after Henry, in the order
    // of the students' names.
    WL::RemplirProfesseurs(lignes, c.elements, c.parPage, "ColNomEleve");
    EXPECT_EQ(Resume(lignes), c.attendu);
  }
}

TEST_F(ImpListeRencontre, StudentsGetTheirParentsListsOrOneListTogether) {
  // Roux is the student charlie_ meets and Simon the one delta_ meets, as the teachers' cases
  // above show.
  const std::uint32_t roux = eleves_[2], simon = eleves_[3];
  // The second argument of TitreEleve picks the side: 1 or 2 for one parent, 3 for both together.
  const std::string titreRoux = "Titre " + WL::TitreEleve(roux, 3);
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> eleves;
    bool parPage;
    std::vector<std::string> attendu;
  };
  // In the last case Vidal takes two titled pages, one per parent, although the option is off.
  // Roux then gets a page without a title, unlike in the first case, because two students were
  // asked for. That makes 3 pages, 30 rows.
  const std::vector<Cas> cas = {
      {"one student, his title", {roux}, false, {titreRoux, "", "T1", "T2", "Roux", "", "Legende", "", "", ""}},
      {"two students together", {roux, simon}, false, {"T1", "T2", "Roux", "Simon", "", "Legende", "", "", "", ""}},
      // Parents who meet apart: each his own list, even among others.
      {"parents apart", {vidal_, roux}, false,
       {"Titre " + WL::TitreEleve(vidal_, 1), "", "T1", "T2", "Vidal", "", "Legende", "", "", "",
        "Titre " + WL::TitreEleve(vidal_, 2), "", "T1", "T2", "Vidal", "", "Legende", "", "", "",
        "T1", "T2", "Roux", "", "Legende", "", "", "", "", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TLignesImpListeRencontre lignes(10);
    WL::RemplirEleves(lignes, c.eleves, c.parPage, "ColNomProfesseur");
    EXPECT_EQ(Resume(lignes), c.attendu);
  }
  // The titles name the side's parent, or both, and the student.
  const std::string mere = WinResponsable::NomCompletResponsable(vidalParents_[0]),
                    pere = WinResponsable::NomCompletResponsable(vidalParents_[1]);
  EXPECT_NE(WL::TitreEleve(vidal_, 1).find(mere), std::string::npos);
  // The absence matters as much as the presence above: a title naming both parents would pass the
  // first check but tell the reader the wrong list.
  EXPECT_EQ(WL::TitreEleve(vidal_, 1).find(pere), std::string::npos);
  EXPECT_NE(WL::TitreEleve(vidal_, 2).find(pere), std::string::npos);
  EXPECT_NE(WL::TitreEleve(vidal_, 3).find(mere + " " + Traduction::Traduire("FicImpListeRencontreEtDe") + " " + pere),
            std::string::npos);
  EXPECT_NE(WL::TitreEleve(vidal_, 3).find(WinEleve::NomPrenomEleve(vidal_)), std::string::npos);
}

TEST_F(ImpListeRencontre, AMeetingRowCarriesItsTimeDurationPeopleAndWishes) {
  // The two wish changes below act on the current meeting, so the new one is made current first.
  ASSERT_TRUE(WinRencontre::AllerALaRencontre(Rencontre(session_, vidal_, charlie_, vidalParents_)));
  ASSERT_TRUE(WinRencontre::ModifierVoeuProfesseurRencontreCourante(2));
  ASSERT_TRUE(WinRencontre::ModifierVoeuEleveRencontreCourante(1));
  const std::uint32_t r = WinRencontre::Unite().NumeroCourant();
  ARL::CreerListeRencontres();
  ARL::AjouterLigneRencontre(r, false, false);
  ASSERT_EQ(ARL::NombreLignesRencontres(), 1u);
  // This is a copy, so setting Place on it further down changes neither the displayed list nor the
  // stored meeting. The same row can thus be converted first unplaced, then placed.
  TLigneRencontre placee = ARL::LigneRencontre(0);
  const TLigneImpListeRencontre nonPlacee = WL::LigneDeRencontre(placee, WL::CapaciteParentsProfesseur);
  EXPECT_EQ(nonPlacee.Heure, Traduction::Traduire("FicImpListerencontreNonPlace"));
  // Places are counted in minutes from midnight: 17 * 60 + 5 = 1025, printed as "17h05" with the
  // minutes on two digits.
  placee.Place = 17 * 60 + 5;
  const TLigneImpListeRencontre l = WL::LigneDeRencontre(placee, WL::CapaciteParentsProfesseur);
  EXPECT_EQ(l.Heure, "17h05");
  EXPECT_EQ(l.Duree, "10 " + Traduction::Traduire("WinConstAbreviationMinute"));
  EXPECT_EQ(l.Professeur, WinProfesseur::LibelleProfesseur(charlie_, 7));
  EXPECT_EQ(l.Eleve, "Vidal Léa");
  EXPECT_EQ(l.Responsables, WinResponsable::CiviliteEtNomResponsable(vidalParents_[0]) + " " +
                                Traduction::Traduire("FicImpListerencontreEt") + " " +
                                WinResponsable::CiviliteEtNomResponsable(vidalParents_[1]));
  EXPECT_EQ(l.Salle, "A01");
  // The two wishes were given different values, 2 and 1, so that swapping the teacher's and the
  // parents' columns would fail here.
  EXPECT_EQ(l.VoeuProfesseur, 2);
  EXPECT_EQ(l.VoeuParents, 1);
  EXPECT_EQ(l.Priorite, placee.ClassePriorite);
  // One parent alone, whichever slot.
  EXPECT_EQ(WL::TexteResponsables(0, vidalParents_[1]), WinResponsable::CiviliteEtNomResponsable(vidalParents_[1]));
}

TEST_F(ImpListeRencontre, TheTeachersPrintShowsTheirMeetingsAndKeepsItsOption) {
  {
    // The form has its own block, so the stored option is read only after the form is gone.
    TFicheImpListeRencontreParentsProfesseur f(ARL::GenreProfesseurs);
    EXPECT_TRUE(f.MessageImpossible.empty());
    EXPECT_TRUE(f.UnElementParPage());
    // The option starts ticked, so this click turns it off. The teachers then share one list,
    // which is why page 1 can show both alpha_'s meeting with Martin and a parent of Vidal, whom
    // bravo_ meets.
    f.CheckBoxUnElementParPage->click();
    f.Imprimante->CocherExtraction(true);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("rencontres.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    // The text read from the PDF is UTF-8, while the expected strings are in the ANSI code page;
    // without the conversion, accented words such as "Léa" would not match.
    const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
    for (const std::string& attendu :
         {Traduction::Traduire("FicImpListeRencontreListe"), WinProfesseur::LibelleProfesseur(alpha_, 7),
          std::string("Martin Léa"), std::string("B12"),
          // Cut to its narrow column.
          Traduction::Traduire("FicImpListerencontreNonPlace").substr(0, 7),
          Traduction::Traduire("FicImpListerencontreResponsables"),
          WinResponsable::CiviliteEtNomResponsable(vidalParents_[0])}) {
      SCOPED_TRACE(attendu);
      EXPECT_NE(t.find(attendu), std::string::npos) << t;
    }
    VerifierPdfDeListe(report);
    report.LibererBandes();
  }
  // The first option byte holds the tick box: 0 after the single click above.
  EXPECT_EQ(ParametresImpression::Lire(WL::NumeroImpressionParentsProfesseur)->Octets[TParametresImpression::DebutOptions], 0);
  TFicheImpListeRencontreParentsProfesseur g(ARL::GenreEleves);
  // The students' form opens unticked because it reads the record the teachers' form left: both
  // kinds share one option, though the box's label differs.
  EXPECT_FALSE(g.UnElementParPage());
  EXPECT_EQ(DepuisQString(g.CheckBoxUnElementParPage->text()), Traduction::Traduire("FicImpListeRencontreUnEleveParPage"));
  // The students of the list: Vidal's parents each on pages of their own,
  // the others together.
  g.Imprimante->CocherExtraction(true);
  TQRVCLReport report;
  ASSERT_TRUE(g.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("parents.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  // The pages are joined before searching, so the checks do not depend on which page each parent's
  // list falls on. Page numbers start at 1.
  std::string tout;
  for (std::uint32_t page = 1; page <= report.NombrePages; ++page)
    tout += PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, static_cast<int>(page)));
  for (const std::uint32_t parent : vidalParents_) {
    SCOPED_TRACE(parent);
    EXPECT_NE(tout.find(Traduction::Traduire("FicImpListeRencontreRencontreDe") + " " +
                        WinResponsable::NomCompletResponsable(parent)),
              std::string::npos)
        << tout;
  }
  EXPECT_NE(tout.find("Simon Léa"), std::string::npos);
  report.LibererBandes();
}

TEST_F(ImpListeRencontre, TheMeetingsListPrintsItsRowsAsTheyStand) {
  {
    // Without a list there is nothing to print, and the form must say so through MessageImpossible
    // as soon as it is built.
    ARL::DetruireListeRencontres();
    TFicheImpListeRencontre vide;
    EXPECT_EQ(vide.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
  }
  ARL::CreerListeRencontres();
  // Only charlie_'s meetings go into the list. The callback returns false to carry on to the next
  // meeting; returning true would end the walk at the first.
  WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session_, charlie_, [] {
    ARL::AjouterLigneRencontre(WinRencontre::Unite().NumeroCourant(), false, false);
    return false;
  });
  TFicheImpListeRencontre f;
  EXPECT_TRUE(f.MessageImpossible.empty());
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("liste.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
  EXPECT_NE(t.find("Roux Léa"), std::string::npos) << t;
  // Martin is met by alpha_ in the same session but was not put in the list. Finding him here
  // would mean the print reads the session instead of the displayed rows.
  EXPECT_EQ(t.find("Martin Léa"), std::string::npos) << t;
  EXPECT_NE(t.find(Traduction::Traduire("FicImpListeRencontreLegendePriorite")), std::string::npos) << t;
  report.LibererBandes();
}

TEST_F(ImpListeRencontre, TheMeetingsDisplaysOpenTheirPrints) {
  TDefinitionImpression* d = WinImpression::Definition();
  // An assertion that stops the test, since the pointer is used just below.
  ASSERT_NE(d, nullptr);
  // The teachers' and the parents' tabs both lead to a print from their "COURS" display, while the
  // meetings tab, checked last, does so from "LISTE".
  for (const char* onglet : {"PROF", "PARELE"}) {
    SCOPED_TRACE(onglet);
    EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("RENC", onglet, "COURS")), nullptr);
  }
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("RENC", "RENC", "LISTE")), nullptr);
}

}  // namespace
}  // namespace zem::tests
