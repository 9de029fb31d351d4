// The print of the course-start report over a range of dates: the days it
// prints and their pages, the room each row needs on its page and the
// header carried over, a page too short refused, the widths of the columns,
// the options kept with the print, and a first page read back from a PDF.

#include <cmath>
#include <set>

#include "app/noyau/WinArborescence.h"
#include "features/absences/AbsencesDeTest.h"
#include "framework/Traduction.h"
#include "model/resources/WinSalle.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpEtatDebutCours.h"
#include "print/plannings/WinImpression.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/skin/XebsSkinEdit.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace zem::tests {
namespace {

namespace F = FicImpEtatDebutCours;
namespace E = WinAffEtatDebutCours;
using TLignes = TLignesImpression<TLigneImpEtatDebutCours>;

class ImpressionEtatDebutCours : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    E::Initialiser();
    F::Initialiser();
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    lundi_ = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) + 14;
    ASSERT_EQ(DayOfWeek(lundi_), 2);
  }
  void TearDown() override {
    E::LibererEtatDebutCours(etat_);
    if (table_) WinImpression::DetruireTableParametres();
    Absen::TearDown();
  }
  // Teachers named P01... each with a course at a place.
  void Professeurs(int nombre, std::int32_t place) {
    for (int i = 0; i < nombre; ++i) {
      const std::string nom = "P" + std::to_string(place) + "_" + std::to_string(10 + i);
      ASSERT_TRUE(P::CreerProfesseur(nom, "X"));
      Cours({P::Unite().NumeroCourant()}, place, 1);
    }
  }
  bool Construire(TLignes& l, TDateTime debut, TDateTime fin, const std::string& titre = "Signature") {
    return F::ConstruireLignes(l, etat_, debut, fin, {true, titre}, false);
  }
  TEtatDebutCours etat_;
  TDateTime lundi_ = 0;
  bool table_ = false;
};

int Hauteur(const std::string& tag) {
  if (tag == "TotalEtat") return 4;
  if (tag == "TotalSite") return 3;
  if (tag == "EtatDebutDeCours") return 2;
  return 0;
}

// Every page rule over the lines: whole pages; each page opening with a
// date line, a blank and (where the day has rows) the titles; a day's later
// pages marked "(suite)" and holding at least one row; each row leaving its
// height of lines on its page; a teacher line followed by a blank. Gives the
// rows' texts in order.
std::vector<std::string> VerifierPages(const TLignes& l) {
  const auto L = static_cast<std::uint32_t>(l.LignesParPage());
  std::vector<std::string> rangs;
  EXPECT_EQ(l.Nombre() % L, 0u);
  for (std::uint32_t page = 0; page * L < l.Nombre(); ++page) {
    SCOPED_TRACE(page);
    const TLigneImpEtatDebutCours& premiere = l[page * L + 1];
    EXPECT_EQ(premiere.Tag, "DateEtJour");
    EXPECT_EQ(l[page * L + 2].Tag, "");
    const bool suite = premiere.TexteJour.find("(suite)") != std::string::npos;
    int lignesDeRang = 0;
    for (std::uint32_t p = 0; p < L; ++p) {
      const TLigneImpEtatDebutCours& x = l[page * L + p + 1];
      const int h = Hauteur(x.Tag);
      if (h == 0) continue;
      ++lignesDeRang;
      EXPECT_LT(p + static_cast<std::uint32_t>(h) - 1, L - 1) << x.Tag << " at " << p;
      if (x.Tag == "EtatDebutDeCours") {
        EXPECT_EQ(l[page * L + p + 2].Tag, "");
      }
      rangs.push_back(x.Tag.substr(0, 1) + " " + x.Heure + "|" + x.Professeur);
    }
    if (suite) {
      EXPECT_EQ(l[page * L + 3].Tag, "TitreDesColonnes");
      EXPECT_GT(lignesDeRang, 0);
    }
  }
  return rangs;
}

TEST_F(ImpressionEtatDebutCours, OnlyWorkedDaysThatAreNoHolidayArePrintedEachFromANewPage) {
  Cours({dupont_}, 2, 1);
  Cours({martin_}, Mercredi + 3, 1);
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi_ + 1, lundi_ + 1));
  TLignes l(20);
  ASSERT_TRUE(Construire(l, lundi_, lundi_ + 7));
  std::vector<std::string> jours;
  for (std::uint32_t n = 1; n <= l.Nombre(); ++n)
    if (l[n].Tag == "DateEtJour") {
      EXPECT_EQ((n - 1) % 20, 0u) << n;
      jours.push_back(l[n].TexteJour);
    }
  EXPECT_EQ(jours, (std::vector<std::string>{"Lundi 15/09/2025", "Mercredi 17/09/2025",
                                             "Jeudi 18/09/2025", "Vendredi 19/09/2025",
                                             "Lundi 22/09/2025"}));
  VerifierPages(l);
  // Thursday has no course: the red line after a blank, and no titles.
  const std::uint32_t jeudi = 2 * 20 + 1;
  EXPECT_EQ(l[jeudi + 1].Tag, "");
  EXPECT_EQ(l[jeudi + 2].Tag, "");
  EXPECT_EQ(l[jeudi + 3].Tag, "Cours");
  EXPECT_EQ(l[jeudi + 3].Heure, "Aucun cours n'est placé ce jour là");
  // Wednesday: the titles carry the last column's title.
  EXPECT_EQ(l[20 + 3].Tag, "TitreDesColonnes");
  EXPECT_EQ(l[20 + 3].TexteJour, "Signature");
  EXPECT_EQ(l[20 + 4].Tag, "TotalEtat");
  EXPECT_EQ(l[20 + 4].Professeur, "1 professeur");
  EXPECT_EQ(l[20 + 5].Professeur, "Martin X");
}

TEST_F(ImpressionEtatDebutCours, EachRowKeepsItsHeightOnItsPageAndTheNextPageRepeatsTheHeader) {
  Professeurs(6, 1);
  Professeurs(5, 3);
  Professeurs(1, 5);
  TEtatDebutCours seul;
  E::CalculerEtatDebutCours(seul, true, false, E::ChoixTous, lundi_);
  const std::size_t rangs = seul.NombreLignes();
  E::LibererEtatDebutCours(seul);
  ASSERT_EQ(rangs, 15u);
  std::set<std::uint32_t> pages;
  for (int L = F::LignesParPageMinimum; L <= 40; ++L) {
    SCOPED_TRACE(L);
    TLignes l(L);
    ASSERT_TRUE(Construire(l, lundi_, lundi_ + 7));
    const std::vector<std::string> r = VerifierPages(l);
    // Nothing lost, nothing twice, in the report's order, on both days.
    ASSERT_EQ(r.size(), 2 * rangs);
    EXPECT_TRUE(std::equal(r.begin(), r.begin() + 15, r.begin() + 15));
    EXPECT_EQ(r[0].substr(0, 2), "T ");
    EXPECT_NE(r[0].find("6 professeurs"), std::string::npos) << r[0];
    pages.insert(l.Nombre() / static_cast<std::uint32_t>(L));  // with the three days without course
  }
  // The range of page sizes breaks the days in several ways.
  EXPECT_GT(pages.size(), 3u);
}

TEST_F(ImpressionEtatDebutCours, HeightsOfFourThreeAndTwoDecideWhereTheRowsGo) {
  // One hour of two teachers: date, blank, titles (3), hour, teacher, blank,
  // teacher, blank (8 in all).
  Professeurs(2, 1);
  struct Cas {
    int L;
    std::vector<std::string> tags;  // the first page's and the second's
  };
  const std::string D = "DateEtJour", T = "TitreDesColonnes", H = "TotalEtat",
                    P = "EtatDebutDeCours", B = "";
  for (const Cas& k : {
           // Nine lines: all on one page, one blank left.
           Cas{9, {D, B, T, H, P, B, P, B, B}},
           // Eight: the second teacher needs two lines after its place.
           Cas{8, {D, B, T, H, P, B, B, B, D, B, T, P, B, B, B, B}},
       }) {
    SCOPED_TRACE(k.L);
    TLignes l(k.L);
    ASSERT_TRUE(Construire(l, lundi_, lundi_));
    std::vector<std::string> tags;
    for (std::uint32_t n = 1; n <= l.Nombre(); ++n) tags.push_back(l[n].Tag);
    EXPECT_EQ(tags, k.tags);
    if (l.Nombre() > static_cast<std::uint32_t>(k.L)) {
      EXPECT_EQ(l[static_cast<std::uint32_t>(k.L) + 1].TexteJour, "Lundi 15/09/2025 (suite) ");
    }
  }
}

TEST_F(ImpressionEtatDebutCours, APageTooShortForTheHeaderAndAnHourRowIsRefusedBeforeAnyLine) {
  Professeurs(2, 1);
  for (int L : {0, 1, F::LignesParPageMinimum - 1}) {
    TLignes l(L);
    EXPECT_FALSE(Construire(l, lundi_, lundi_)) << L;
    EXPECT_EQ(l.Nombre(), 0u);
  }
  // A page given almost no height by its margins.
  TQRVCLReport report;
  report.MargeHaut = 135;
  report.MargeBas = 135;
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_EQ(F::Preparer(report, lundi_, lundi_, {true, "Signature"}), -1);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
}

TEST_F(ImpressionEtatDebutCours, TheColumnsFillThePrintableWidthInTheSortsOrder) {
  struct Cas {
    bool parSalle, sites;
    std::vector<int> colonnes;
    std::vector<double> largeurs;
  };
  const double w = 1900;
  const double m1 = w / 1100, m2 = w / 950;
  for (const Cas& k :
       {Cas{true, true, {E::ColHeure, E::ColSite, E::ColSalles, E::ColProfesseur, -1},
            {100 * m1, 150 * m1, 200 * m1, 300 * m1, 350 * m1}},
        Cas{false, true, {E::ColHeure, E::ColProfesseur, E::ColSalles, E::ColSite, -1},
            {100 * m1, 300 * m1, 200 * m1, 150 * m1, 350 * m1}},
        Cas{true, false, {E::ColHeure, E::ColSalles, E::ColProfesseur, -1},
            {100 * m2, 200 * m2, 300 * m2, 350 * m2}},
        Cas{false, false, {E::ColHeure, E::ColProfesseur, E::ColSalles, -1},
            {100 * m2, 300 * m2, 200 * m2, 350 * m2}}}) {
    SCOPED_TRACE(std::to_string(k.parSalle) + std::to_string(k.sites));
    const auto c = F::Colonnes(w, k.parSalle, k.sites);
    ASSERT_EQ(c.size(), k.colonnes.size());
    double somme = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
      EXPECT_EQ(c[i].Colonne, k.colonnes[i]);
      EXPECT_DOUBLE_EQ(c[i].Largeur, k.largeurs[i]);
      somme += c[i].Largeur;
    }
    EXPECT_NEAR(somme, w, 1e-9);
  }
}

TEST_F(ImpressionEtatDebutCours, OptionsAreKeptAsTheirBytesAndADamagedRecordTakesTheDefaults) {
  const F::TOptions o = F::OptionsDOctets(F::OctetsOptions({false, std::string(40, 'a')}));
  EXPECT_FALSE(o.TriParSalle);
  EXPECT_EQ(o.Titre, std::string(30, 'a'));
  std::vector<std::uint8_t> abime = F::OctetsOptions({false, "Visa"});
  abime[1] = 200;
  const F::TOptions d = F::OptionsDOctets(abime);
  EXPECT_TRUE(d.TriParSalle);
  EXPECT_EQ(d.Titre, Traduction::Traduire("FicImpEtatDebutCoursRubrique"));
  EXPECT_EQ(F::OptionsDOctets({1}).Titre, d.Titre);
}

TEST_F(ImpressionEtatDebutCours, TheFormKeepsItsDatesInOrderAndSavesItsOptionsAtOnce) {
  {
    TFicheImpEtatDebutCours f;
    EXPECT_TRUE(f.TriParSalle->isChecked());
    f.DateDebut->SetDate(lundi_);
    f.DateFin->SetDate(lundi_ + 3);
    f.DateDebut->SetDate(lundi_ + 5);
    EXPECT_EQ(f.DateFin->Date(), lundi_ + 5);
    f.DateFin->SetDate(lundi_ + 1);
    EXPECT_EQ(f.DateDebut->Date(), lundi_ + 1);
    f.EditTitre->SetText("Signature");
    EXPECT_EQ(f.Options().Titre, "Signature");
    f.TriParProf->setChecked(true);
    f.TriParSalleClick();
  }
  {
    TFicheImpEtatDebutCours g;
    EXPECT_EQ(g.Options().Titre, "Signature");
    EXPECT_FALSE(g.Options().TriParSalle);
    EXPECT_TRUE(g.TriParProf->isChecked());
    // "Fermer" keeps the sort as it stands, whatever the buttons said.
    const QSignalBlocker muet(g.TriParSalle);
    g.TriParSalle->setChecked(true);
    g.Imprimante->OnClickButton(3);
  }
  TFicheImpEtatDebutCours h;
  EXPECT_TRUE(h.Options().TriParSalle);
  EXPECT_EQ(h.Options().Titre, "Signature");
}

TEST_F(ImpressionEtatDebutCours, TheFirstPageShowsTheDayItsHoursTeachersRoomsAndTitledColumn) {
  ASSERT_TRUE(WinSalle::CreerSalle("B12"));
  const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
  const std::uint32_t c = Cours({dupont_}, 2, 1);
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(c, salle, WinRelationCoursRessource::Salle,
                                                       TypeDomaineHebdomadaire::Intervalle(1, 52)));
  Cours({martin_}, 2, 1);
  Cours({durand_}, 4, 1);
  TFicheImpEtatDebutCours f;
  f.EditTitre->SetText("Signature");
  f.DateDebut->SetDate(lundi_);
  f.DateFin->SetDate(lundi_);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("debut.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  // pdftotext writes UTF-8: the title is looked for by its unaccented end.
  for (const char* texte : {"but des cours", "Lundi 15/09/2025", "Heure", "Salle(s)",
                            "Professeur", "Signature", "2 professeurs", "B12", "Dupont X",
                            "Martin X", "1 professeur", "Durand X"}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  report.LibererBandes();
}

TEST_F(ImpressionEtatDebutCours, TheThreeDisplayPathsOpenThisPrint) {
  WinImpression::Initialiser();
  F::Initialiser();
  for (const auto& [g, o, a] : {std::tuple{"ZEM", "PROF", "ETATDEBUTCOURS"},
                                std::tuple{"ABS", "PROF", "DEBCOURS"},
                                std::tuple{"IMPSP", "PROF", "ETATDEBUTCOURS"}}) {
    const TDefFormImpression* e = WinImpression::Definition()->Entree(
        TGroupesDeTravail::CheminAffichage(g, o, a));
    ASSERT_NE(e, nullptr) << g;
    EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpEtatDebutCours");
  }
  WinImpression::Finaliser();
}

}  // namespace
}  // namespace zem::tests
