// The teachers list of a meeting session: its rows in its three layouts
// (one list, one per room, one room per page) on a small school, a room
// that does not fit the rest of its page, a room without a name; through
// its form, its options kept and its first page read back from a PDF.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <QCheckBox>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescence.h"
#include "store/Traces.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpRencontreListeProfesseur.h"
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"
#include "print/plannings/WinImpression.h"

namespace zem::tests {
namespace {

namespace W = WinImpRencontreListeProfesseur;
namespace RSP = WinRelationSessionRencontreProfSalle;

class ImpRencontreListeProfesseur : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    W::Initialiser();
    // Another session in which B12 receives two more teachers: a room's
    // block counts the current session's teachers only.
    autre_ = Session(18 * 60, 60, 10);
    for (const std::uint32_t p : {charlie_, delta_})
      ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(p, b12_, autre_));
    WinSessionRencontre::SessionRencontreCourante() = session_;
  }
  // Each row as "" (empty), "=" and the heading's room text, or the
  // teacher's name.
  std::vector<std::string> Lignes(int parPage, const W::TOptions& o) {
    TLignesImpRencontreListeProfesseur lignes(parPage);
    W::Remplir(lignes, W::ProfesseursAImprimer(false, o.UneListeParSalle, session_), o, session_);
    std::vector<std::string> v;
    for (const TLigneImpRencontreListeProfesseur& l : lignes.Lignes())
      v.push_back(l.GenreLigne == W::Ligne_Vide      ? std::string()
                  : l.GenreLigne == W::Ligne_Entete ? "=" + l.Salle
                                                    : WinProfesseur::LibelleProfesseur(l.Professeur, 0));
    return v;
  }
  std::uint32_t autre_ = 0;
};

TEST_F(ImpRencontreListeProfesseur, TheRowsFollowTheLayoutAndKeepARoomTogether) {
  struct Cas {
    const char* nom;
    bool parSalle, parPage;
    int parPage_;
    std::vector<std::string> attendu;
  };
  const std::string Ts = "=Salle", Ta = "=Salle A01", Tb = "=Salle B12", Tx = "=Sans salle";
  const std::vector<Cas> cas = {
      {"one list", false, true, 8, {"", Ts, "Alpha", "Bravo", "Charlie", "Delta"}},
      // Every page opens on the heading.
      {"one list on pages of four", false, false, 4, {"", Ts, "Alpha", "Bravo", "", Ts, "Charlie", "Delta"}},
      {"a room per page", true, true, 12,
       {"", Ta, "", "Charlie", "", "", "", "", "", "", "", "",
        "", Tb, "", "Alpha", "", "Bravo", "", "", "", "", "", "",
        "", Tx, "", "Delta", ""}},
      // B12's five lines do not fit in the four left: next page; the
      // default room's three lines in the two left neither.
      {"per room, a room that does not fit", true, false, 8,
       {"", Ta, "Charlie", "", "", "", "", "",
        "", Tb, "Alpha", "", "Bravo", "", "", "",
        "", Tx, "Delta", ""}},
      // B12 has two teachers in this session (four in all): its five
      // lines fit in the six left.
      {"per room, counted in the session", true, false, 10,
       {"", Ta, "Charlie", "", "", Tb, "Alpha", "", "Bravo", "",
        "", Tx, "Delta", ""}},
      // A room taller than a page starts at a page's top without a blank
      // page before it, and goes on under its heading.
      {"per room, taller than a page", true, false, 4,
       {"", Ta, "Charlie", "", "", Tb, "Alpha", "", "", Tb, "Bravo", "", "", Tx, "Delta", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    W::TOptions o;
    o.UneListeParSalle = c.parSalle;
    o.UneListeParPage = c.parPage;
    EXPECT_EQ(Lignes(c.parPage_, o), c.attendu);
  }
}

TEST_F(ImpRencontreListeProfesseur, ATeacherLineCarriesHisLabelAndHisRoom) {
  for (const bool prenom : {true, false}) {
    SCOPED_TRACE(prenom);
    W::TOptions o;
    o.UneListeParSalle = false;
    o.PrenomProf = prenom;
    TLignesImpRencontreListeProfesseur lignes(20);
    W::Remplir(lignes, W::ProfesseursAImprimer(false, false, session_), o, session_);
    ASSERT_EQ(lignes.Nombre(), 6u);
    EXPECT_EQ(lignes[3].Professeur, alpha_);
    EXPECT_EQ(lignes[3].Nom, WinProfesseur::LibelleProfesseur(alpha_, prenom ? 5 : 7));
    EXPECT_EQ(lignes[3].Nom.find("Jean") != std::string::npos, prenom);
    EXPECT_EQ(lignes[3].Salle, "B12");
    // The default room prints no name.
    EXPECT_EQ(lignes[6].Salle, "");
  }
}

TEST_F(ImpRencontreListeProfesseur, TheOptionsStartFromTheirDefaultsAndAreKept) {
  {
    TFicheImpRencontreListeProfesseur f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    // No settings yet: one room per page is on, but waits for the rooms.
    EXPECT_FALSE(f.UneListeParSalle());
    EXPECT_TRUE(f.UneListeParPage());
    EXPECT_TRUE(f.PrenomProf());
    EXPECT_FALSE(f.CheckBoxUneListeParPage->isEnabled());
    f.CheckBoxUneListeParSalle->click();
    EXPECT_TRUE(f.CheckBoxUneListeParPage->isEnabled());
    f.CheckBoxPrenomProf->click();
    // The choice of all teachers is not offered.
    EXPECT_NE(f.Imprimante->Choix(), 0);
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(W::NumeroImpression);
  ASSERT_TRUE(p);
  const std::size_t d = TParametresImpression::DebutOptions;
  EXPECT_EQ(std::vector<int>({p->Octets[d], p->Octets[d + 1], p->Octets[d + 2]}), std::vector<int>({1, 1, 0}));
  TFicheImpRencontreListeProfesseur g;
  EXPECT_TRUE(g.UneListeParSalle());
  EXPECT_FALSE(g.PrenomProf());
  EXPECT_TRUE(g.CheckBoxUneListeParPage->isEnabled());
  g.CheckBoxUneListeParSalle->click();
  EXPECT_FALSE(g.CheckBoxUneListeParPage->isEnabled());
}

TEST_F(ImpRencontreListeProfesseur, TheFirstPageShowsTheSessionTheTeachersAndTheirRooms) {
  TFicheImpRencontreListeProfesseur f;
  f.Imprimante->CocherExtraction(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("profs.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
  for (const std::string& attendu :
       {W::TitreSession(session_), Traduction::Traduire("FicImpRessourceProfesseurListeListe"),
        W::LibelleProfesseur(alpha_, true), W::LibelleProfesseur(delta_, true), std::string("B12"),
        std::string("A01"), Traduction::Traduire("WinConstSalle")}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  VerifierPdfDeListe(report);
  report.LibererBandes();
}

TEST_F(ImpRencontreListeProfesseur, OneRoomPerPagePrintsEachRoomOnItsOwnPage) {
  TFicheImpRencontreListeProfesseur f;
  f.CheckBoxUneListeParSalle->click();
  f.Imprimante->CocherExtraction(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("salles.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  struct Page {
    int page;
    std::string salle, professeur;
  };
  for (const Page& p : {Page{1, "Salle A01", W::LibelleProfesseur(charlie_, true)},
                        Page{2, "Salle B12", W::LibelleProfesseur(bravo_, true)},
                        Page{3, Traduction::Traduire("FicAffPlanningRencontreSansSalle"),
                             W::LibelleProfesseur(delta_, true)}}) {
    SCOPED_TRACE(p.page);
    const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, p.page));
    EXPECT_NE(t.find(p.salle), std::string::npos) << t;
    EXPECT_NE(t.find(p.professeur), std::string::npos) << t;
    EXPECT_NE(t.find(W::TitreSession(session_)), std::string::npos) << t;
  }
  EXPECT_EQ(report.NombrePages, 3u);
  report.LibererBandes();
}

TEST_F(ImpRencontreListeProfesseur, TheSelectionPrintsTheSelectedTeachersAlone) {
  TListeNumeros& selection = WinAffichage::InfosListe(2).Selection;
  for (const std::uint32_t p : {delta_, bravo_}) Traces::InsererTrie(p, selection);
  {
    TFicheImpRencontreListeProfesseur f;
    f.Imprimante->CocherSelection(true);
    ASSERT_EQ(f.Imprimante->Choix(), 2);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("selection.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
    EXPECT_NE(t.find(W::LibelleProfesseur(bravo_, true)), std::string::npos) << t;
    EXPECT_NE(t.find(W::LibelleProfesseur(delta_, true)), std::string::npos) << t;
    EXPECT_EQ(t.find(W::LibelleProfesseur(alpha_, true)), std::string::npos) << t;
    report.LibererBandes();
  }
  Traces::ViderListe(selection);
}

TEST_F(ImpRencontreListeProfesseur, TheTeachersDisplayOfTheMeetingsOpensThePrint) {
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("RENC", "PROF", "INDISPO")), nullptr);
}

TEST_F(ImpRencontreListeProfesseur, ASessionWithoutMeetingsHasNothingToPrint) {
  WinSessionRencontre::SessionRencontreCourante() = autre_;
  TFicheImpRencontreListeProfesseur f;
  EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
}

}  // namespace
}  // namespace zem::tests
