// The sheet each parent fills in: one sheet a parent however many children
// he has, the letter head's height, the tables two by two and across pages,
// the room the unavailability grid needs, the grid of a session that starts
// and ends between hours; through the form, the mode and its options kept
// under both print numbers, and a first page read back from a PDF with the
// address inside the envelope's window.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <regex>

#include "features/meetings/WinAffRencontre.h"
#include "framework/PagesDeCode.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpDesiderataParentsEleves.h"
#include "print/meetings-absences/GrilleIndisponibilites.h"
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"
#include "ui/controls/ChaineQt.h"

namespace zem::tests {
namespace {

namespace WD = WinImpDesiderataParentsEleves;
namespace ARD = WinAffRencontre;
namespace RE = WinResponsablesEleve;

class FicheParents : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    WD::Initialiser();
    ARD::AffichageDesideratasActif = true;
    for (const std::uint32_t e : eleves_) Convoquer(e, true, true);
    martin_ = eleves_[0];
    parentsMartin_ = {WinResponsable::NumeroResponsable1DeLEleve(martin_),
                      WinResponsable::NumeroResponsable2DeLEleve(martin_)};
    // Martin meets the four teachers; his sister Zoé and his brother Hugo,
    // of the same parents, one and two.
    for (const std::uint32_t p : {bravo_, charlie_, delta_}) Rencontre(session_, martin_, p, parentsMartin_);
    zoe_ = Enfant("Zoé", {alpha_});
    hugo_ = Enfant("Hugo", {alpha_, bravo_});
    // Vidal's parents meet Bravo apart.
    std::vector<std::uint32_t> vidal;
    vidal_ = EleveEtParents("Vidal", vidal);
    Convoquer(vidal_, true, true);
    EXPECT_TRUE(RE::AllerAuxResponsablesDeLEleve(vidal_));
    EXPECT_TRUE(RE::ModifierRencontresSepareesResponsablesEleveCourant(true));
    for (const std::uint32_t p : vidal) Rencontre(session_, vidal_, bravo_, {p});
  }
  void TearDown() override {
    ARD::AffichageDesideratasActif = false;
    ARD::DetruireListeRencontres();
    RencontresImpressionDeTest::TearDown();
  }
  void Convoquer(std::uint32_t eleve, bool premier, bool second) {
    ASSERT_TRUE(RE::AllerAuxResponsablesDeLEleve(eleve));
    EXPECT_TRUE(RE::ModifierResponsable1ConvoqueResponsablesEleveCourant(premier));
    EXPECT_TRUE(RE::ModifierResponsable2ConvoqueResponsablesEleveCourant(second));
  }
  // A child of Martin's parents who meets those teachers.
  std::uint32_t Enfant(const char* prenom, const std::vector<std::uint32_t>& profs) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = "Martin";
    e.Prenom = prenom;
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(RE::CreerResponsablesEleve(eleve));
    EXPECT_TRUE(RE::ModifierResponsable1ResponsablesEleveCourant(parentsMartin_[0]));
    EXPECT_TRUE(RE::ModifierResponsable2ResponsablesEleveCourant(parentsMartin_[1]));
    Convoquer(eleve, true, true);
    for (const std::uint32_t p : profs) Rencontre(session_, eleve, p, parentsMartin_);
    return eleve;
  }
  // Each row that is not blank: its kind and number, and what it holds.
  static std::vector<std::string> Resume(const TLignesImpDesiderataParentsEleves& lignes) {
    std::vector<std::string> v;
    for (std::uint32_t n = 1; n <= lignes.Nombre(); ++n) {
      const TLigneImpDesiderataParentsEleves& l = lignes[n];
      if (l.Genre.empty()) continue;
      std::string t = l.Genre + "@" + std::to_string(n);
      if (l.Genre == "Entete") t += " " + std::to_string(l.PageFiche) + "/" + std::to_string(l.PagesFiche);
      if (l.Genre == "Fiche" || l.Genre == "Legende" || l.Genre == "Grille") t += " " + std::to_string(l.Nombre);
      v.push_back(t);
    }
    return v;
  }
  std::uint32_t martin_ = 0, zoe_ = 0, hugo_ = 0, vidal_ = 0;
  std::vector<std::uint32_t> parentsMartin_;
};

TEST_F(FicheParents, TheLetterHeadTakesTheLinesOfItsLayout) {
  struct Cas {
    const char* nom;
    bool fenetre, adresse, date, introduction;
    int eleves, attendu;
  };
  // 30 lines a page, an introduction of 2 lines.
  for (const Cas& c : {Cas{"window", true, true, true, true, 1, 30 / 3 + 4 + 3},
                       Cas{"window, no introduction", true, true, true, false, 3, 14},
                       Cas{"address beside, one child", false, true, true, true, 1, 5 + 7 + 3},
                       Cas{"address beside, four children", false, true, true, false, 4, 4 + 2 + 1 + 7},
                       Cas{"address beside, no return date", false, true, false, false, 3, 5 + 7},
                       Cas{"no address", false, false, true, true, 4, 7 + 3}}) {
    SCOPED_TRACE(c.nom);
    WD::TOptions o = WD::OptionsParDefaut();
    o.AdresseDesParents = c.adresse;
    o.DateDeRetour = c.date;
    o.TexteIntroduction = c.introduction;
    EXPECT_EQ(WD::HauteurEntete(o, c.fenetre, 2, 30, c.eleves), c.attendu);
  }
  WD::TOptions o = WD::OptionsParDefaut();
  EXPECT_TRUE(WD::EnveloppeAFenetre(o, true));
  EXPECT_FALSE(WD::EnveloppeAFenetre(o, false));  // landscape: the ordinary layout
  o.AdresseDesParents = false;
  EXPECT_FALSE(WD::EnveloppeAFenetre(o, true));
}

TEST_F(FicheParents, EachParentGetsOneSheetForAllHisChildren) {
  const std::uint32_t roux = eleves_[2];
  WD::TOptions o = WD::OptionsParDefaut();
  o.SaisieIndisponibilites = false;
  WD::TMiseEnPageFiche m;
  m.LignesIntroduction = 2;
  m.HauteurLigne = 50;
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> eleves;
    std::vector<std::string> attendu;
  };
  // The letter head 15 lines (the address beside it, a return date, two
  // lines of introduction): the legend on line 16, then 8 lines (no meeting
  // allowed, the reminder of the other parent's sheet, 6).
  const std::vector<Cas> cas = {
      {"one child, both parents: a sheet each",
       {roux},
       {"Entete@1 1/1", "Legende@16 1", "Fiche@25 0", "Entete@31 1/1", "Legende@46 1", "Fiche@55 0"}},
      // Three children: Martin (4 meetings) and Hugo (2) side by side
      // (4 + 4 lines and its own), which do not fit the page's last 5
      // lines, then Zoé alone; the letter head one line higher for each
      // child over two.
      {"three children of the same parents, chosen three times",
       {zoe_, martin_, hugo_},
       {"Entete@1 1/2", "Legende@17 3", "Entete@31 2/2", "Fiche@32 0", "Fiche@41 2", "Entete@61 1/2", "Legende@77 3",
        "Entete@91 2/2", "Fiche@92 0", "Fiche@101 2"}},
      // Apart: one sheet each, no reminder.
      {"parents apart", {vidal_}, {"Entete@1 1/1", "Legende@16 1", "Fiche@24 0", "Entete@31 1/1", "Legende@46 1", "Fiche@54 0"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TLignesImpDesiderataParentsEleves lignes(30);
    const std::vector<WD::TFicheResponsable> fiches = WD::RemplirFiches(lignes, c.eleves, o, m, "ColNomProfesseur");
    EXPECT_EQ(Resume(lignes), c.attendu);
    EXPECT_EQ(lignes.Nombre() % 30, 0u);
    ASSERT_EQ(fiches.size(), 2u);
    EXPECT_NE(fiches[0].Responsable, fiches[1].Responsable);
  }
  TLignesImpDesiderataParentsEleves lignes(30);
  const std::vector<WD::TFicheResponsable> fiches = WD::RemplirFiches(lignes, {zoe_, martin_, hugo_}, o, m, "ColNomProfesseur");
  ASSERT_EQ(fiches.size(), 2u);
  EXPECT_EQ(fiches[0].Eleves, (std::vector<std::uint32_t>{martin_, hugo_, zoe_}));
  EXPECT_EQ(fiches[0].Cote, 3);
  EXPECT_TRUE(fiches[0].Rappel);
  TLignesImpDesiderataParentsEleves apart(30);
  const std::vector<WD::TFicheResponsable> v = WD::RemplirFiches(apart, {vidal_}, o, m, "ColNomProfesseur");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].Cote, 1);
  EXPECT_EQ(v[1].Cote, 2);
  EXPECT_FALSE(v[0].Rappel);
  // Each parent's own meeting only.
  ASSERT_EQ(v[0].Rencontres.size(), 1u);
  EXPECT_EQ(v[0].Rencontres[0].size(), 1u);
  // A parent who is not sent the letters gets no sheet; nobody, no sheet.
  Convoquer(roux, true, false);
  TLignesImpDesiderataParentsEleves un(30);
  EXPECT_EQ(WD::RemplirFiches(un, {roux}, o, m, "ColNomProfesseur").size(), 1u);
  EXPECT_EQ(un[16].Rappel, 0);
  Convoquer(roux, false, false);
  TLignesImpDesiderataParentsEleves aucun(30);
  EXPECT_TRUE(WD::RemplirFiches(aucun, {roux}, o, m, "ColNomProfesseur").empty());
  EXPECT_EQ(aucun.Nombre(), 0u);
}

TEST_F(FicheParents, ASheetOverTwoPagesNumbersItsPagesAndNoTableRunsPastAPage) {
  WD::TOptions o = WD::OptionsParDefaut();
  o.TexteIntroduction = false;
  o.SaisieIndisponibilites = true;
  WD::TMiseEnPageFiche m;
  m.HauteurLigne = 50;
  // 24 lines a page: the head 13 (3 children), the legend 8, the first
  // table row (4 + 4 + its own) on a second page, the second after it;
  // the grid wants 12 lines (60 mm) beyond the two blank lines.
  TLignesImpDesiderataParentsEleves lignes(24);
  const auto fiches = WD::RemplirFiches(lignes, {martin_}, o, m, "ColNomProfesseur");
  ASSERT_EQ(fiches.size(), 2u);
  const std::vector<std::string> premiere = {"Entete@1 1/3", "Legende@14 3", "Entete@25 2/3", "Fiche@26 0",
                                             "Fiche@35 2",   "Entete@49 3/3", "Grille@50 3"};
  std::vector<std::string> v = Resume(lignes);
  v.resize(premiere.size());
  EXPECT_EQ(v, premiere);
  EXPECT_EQ(lignes[25].Texte, WinResponsable::NomCompletResponsable(fiches[0].Responsable));
  // A letter head leaving too little room for the legend: the legend on
  // the next page, under its running head.
  WD::TOptions p = WD::OptionsParDefaut();
  WD::TMiseEnPageFiche m2;
  m2.LignesIntroduction = 2;
  TLignesImpDesiderataParentsEleves courte(20);
  ASSERT_EQ(WD::RemplirFiches(courte, {eleves_[2]}, p, m2, "ColNomProfesseur").size(), 2u);
  EXPECT_EQ(Resume(courte), (std::vector<std::string>{"Entete@1 1/2", "Entete@21 2/2", "Legende@22 1", "Fiche@31 0",
                                                      "Entete@41 1/2", "Entete@61 2/2", "Legende@62 1", "Fiche@71 0"}));
  // The room of the grid: the two blank lines before it are not counted.
  struct Cas {
    int position;
    bool place;
  };
  for (const Cas& c : {Cas{0, false}, Cas{10, true}, Cas{16, true}, Cas{17, false}, Cas{25, false}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(WD::PlacePourGrille(30, c.position, false, 50), c.place);
  }
  EXPECT_TRUE(WD::PlacePourGrille(30, 17, true, 50));
}

TEST_F(FicheParents, TheGridOfASessionBetweenHoursGreysTheSlotsOutsideIt) {
  // 17:10 for 100 minutes: the hours 17:00 and 18:00.
  const GrilleIndisponibilites::TGrille g = GrilleIndisponibilites::Calculer(17 * 60 + 10, 100, 1900, 520, 100, 10);
  ASSERT_EQ(g.Heures, 2);
  ASSERT_EQ(g.LibellesHeures.size(), 2u);
  EXPECT_EQ(g.LibellesHeures[1].Texte, TCustomTime::DureeEnChaine(18 * 60, false, false));
  EXPECT_DOUBLE_EQ(g.Unite, 20);                   // 520 / 26 under 1900 / 60
  EXPECT_DOUBLE_EQ(g.LargeurColonne, 1800.0 / 6);  // six columns at least
  EXPECT_DOUBLE_EQ(g.LibellesHeures[0].Y, 0);
  ASSERT_EQ(g.Cases.size(), 24u);
  namespace G = GrilleIndisponibilites;
  struct Cas {
    std::size_t rang;
    std::int32_t fin;
    bool grise;
    int cotes;
    bool trait;
  };
  const int cotes = G::CoteGauche | G::CoteDroite;
  for (const Cas& c : {Cas{0, 17 * 60 + 5, true, cotes | G::CoteHaut, false},
                       Cas{1, 17 * 60 + 10, true, cotes | G::CoteBas, false},  // the session's start
                       Cas{2, 17 * 60 + 15, false, cotes, true},
                       Cas{12 + 9, 18 * 60 + 50, false, cotes | G::CoteBas, false},  // its end
                       Cas{12 + 10, 18 * 60 + 55, true, cotes | G::CoteHaut, false},
                       Cas{12 + 11, 19 * 60, true, cotes | G::CoteBas, false}}) {
    SCOPED_TRACE(c.rang);
    const G::TCase& k = g.Cases[c.rang];
    EXPECT_EQ(k.Fin, c.fin);
    EXPECT_EQ(k.Grise, c.grise);
    EXPECT_EQ(k.Cotes, c.cotes);
    EXPECT_EQ(k.DemiTrait > 0, c.trait);
  }
  // The mark is longer where a quarter ends.
  EXPECT_DOUBLE_EQ(g.Cases[2].DemiTrait, 300.0 * 20 / 60);
  EXPECT_DOUBLE_EQ(g.Cases[3].DemiTrait, 300.0 * 4 / 60);
  EXPECT_DOUBLE_EQ(g.Cases[1].Haut, 20 + 40);
  // A small unit lifts the hours above the rows.
  EXPECT_LT(GrilleIndisponibilites::Calculer(17 * 60, 60, 600, 100, 100, 10).LibellesHeures[0].Y, 0);
}

// The words of a PDF's first page with their left and top, in millimetres.
std::vector<std::tuple<std::string, double, double>> Mots(const std::string& pdf) {
  const std::string xml = SortieDeCommande("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
  std::vector<std::tuple<std::string, double, double>> v;
  const std::regex mot(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), mot); it != std::sregex_iterator(); ++it)
    v.emplace_back((*it)[3].str(), std::stod((*it)[1].str()) * 25.4 / 72, std::stod((*it)[2].str()) * 25.4 / 72);
  return v;
}

TEST_F(FicheParents, TheMemosGiveTheirTextsCutToTheirRoom) {
  TFicheImpDesiderataParentsEleves f;
  struct Cas {
    const char* nom;
    std::string saisie, attendu;
  };
  // The first four lines end to end, cut at 225 characters.
  for (const Cas& c : {Cas{"five lines", "Un\nDeux\nTrois\nQuatre\nCinq", "UnDeuxTroisQuatre"},
                       Cas{"too long", std::string(300, 'x'), std::string(225, 'x')}}) {
    SCOPED_TRACE(c.nom);
    f.MemoTexteIntroduction->setPlainText(VersQString(c.saisie));
    f.MemoTexteIntroductionExit();
    EXPECT_EQ(f.Options().Introduction, c.attendu);
  }
  f.MemoPasDeRencontre->setText(QStringLiteral("Aucune"));
  f.MemoLegendeExit(3);
  EXPECT_EQ(f.Options().Legendes[3], "Aucune");
  // The window envelope only with the address, in portrait.
  EXPECT_TRUE(f.CheckBoxEnveloppeAFenetre->isEnabled());
  f.CheckBoxAdresseDesParents->click();
  EXPECT_FALSE(f.Options().AdresseDesParents);
  EXPECT_FALSE(f.CheckBoxEnveloppeAFenetre->isEnabled());
  f.CheckBoxAdresseDesParents->click();
  f.Imprimante->SetSelectionPortrait(false);
  f.OrientationClick();
  EXPECT_FALSE(f.CheckBoxEnveloppeAFenetre->isEnabled());
}

TEST_F(FicheParents, TheFormKeepsItsModeAndPrintsTheSheetsWithTheAddressInTheWindow) {
  ASSERT_TRUE(WinResponsable::AllerAuResponsable(parentsMartin_[0]));
  EXPECT_TRUE(WinResponsable::ModifierAdresse1ResponsableCourant("12 rue des Lilas"));
  EXPECT_TRUE(WinResponsable::ModifierCodePostalResponsableCourant("69003"));
  {
    TFicheImpDesiderataParentsEleves f;
    EXPECT_TRUE(f.RadioButtonDesiderata->isChecked());
    // Both records made at once.
    EXPECT_TRUE(ParametresImpression::Lire(WD::NumeroImpressionListe));
    EXPECT_TRUE(ParametresImpression::Lire(WD::NumeroImpressionFiche));
    f.RadioButtonFicheRenseignement->click();
    EXPECT_FALSE(f.Options().ModeDesiderata);
    EXPECT_EQ(f.Imprimante->NumeroImpression, static_cast<std::uint32_t>(WD::NumeroImpressionFiche));
    f.CheckBoxSaisieIndisponibilites->click();
    f.MemoPrioritaire->setText("Indispensable");
    f.MemoLegendeExit(2);
    f.Imprimante->CocherExtraction(true);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("fiches.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = SansBlancsRepetes(PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1)));
    for (const std::string& attendu :
         {WinResponsable::NomCompletResponsable(parentsMartin_[0]), std::string("Léa Martin"),
          WinProfesseur::LibelleProfesseur(delta_, 5), std::string("Indispensable"),
          // The session's end beside the address.
          TCustomTime::DureeEnChaine(18 * 60 + 50, false, false),
          Traduction::Traduire("FicImpDesiderataProfesseurHachurezLesZones").substr(0, 20)}) {
      SCOPED_TRACE(attendu);
      EXPECT_NE(t.find(attendu), std::string::npos) << t;
    }
    // The address in the window: 100 to 190 mm across and 45 to 90 mm
    // down from the drawing's origin, 10 mm in from the page's edges.
    bool vu = false;
    for (const auto& [mot, x, y] : Mots(pdf))
      if (mot == "Lilas") {
        vu = true;
        EXPECT_GE(x, 110);
        EXPECT_LE(x, 200);
        EXPECT_GE(y, 55);
        EXPECT_LE(y, 100);
      }
    EXPECT_TRUE(vu) << SortieDeCommande("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    report.LibererBandes();
    // In a large font Martin's parents' sheet takes several pages, each
    // numbered under the parent's name.
    f.Imprimante->ListeTailles->setCurrentIndex(f.Imprimante->ListeTailles->count() - 1);
    TQRVCLReport grand;
    ASSERT_TRUE(f.PreparerReport(grand));
    const std::string deux = dossier.fichier("grand.pdf");
    ASSERT_TRUE(grand.EcrirePdf(deux));
    const std::string nom = WinResponsable::NomCompletResponsable(parentsMartin_[0]);
    EXPECT_NE(SansBlancsRepetes(PagesDeCode::Utf8VersAnsi(TexteDePagePdf(deux, 1))).find(nom + " - 1/"),
              std::string::npos);
    EXPECT_NE(SansBlancsRepetes(PagesDeCode::Utf8VersAnsi(TexteDePagePdf(deux, 2))).find(nom + " - 2/"),
              std::string::npos)
        << TexteDePagePdf(deux, 2);
    grand.LibererBandes();
  }
  // Reopened in the sheet's mode, the options shared by both records.
  TFicheImpDesiderataParentsEleves g;
  EXPECT_TRUE(g.RadioButtonFicheRenseignement->isChecked());
  EXPECT_TRUE(g.Options().SaisieIndisponibilites);
  EXPECT_EQ(g.Options().Legendes[2], "Indispensable");
  g.RadioButtonDesiderata->click();
  for (const std::int32_t numero : {WD::NumeroImpressionListe, WD::NumeroImpressionFiche}) {
    const std::optional<TParametresImpression> p = ParametresImpression::Lire(numero);
    ASSERT_TRUE(p);
    const WD::TOptions o = WD::OptionsDesOctets(
        std::vector<std::uint8_t>(p->Octets.begin() + TParametresImpression::DebutOptions, p->Octets.end()));
    EXPECT_TRUE(o.ModeDesiderata) << numero;
    EXPECT_EQ(o.Legendes[2], "Indispensable") << numero;
  }
  // Nobody sent the letters: nothing printed, said.
  for (const std::uint32_t e : std::vector<std::uint32_t>{eleves_[0], eleves_[1], eleves_[2], eleves_[3], zoe_, hugo_, vidal_})
    Convoquer(e, false, false);
  g.RadioButtonFicheRenseignement->click();
  g.Imprimante->CocherExtraction(true);
  reponses_.Repondre(1);
  TQRVCLReport vide;
  EXPECT_FALSE(g.PreparerReport(vide));
  ASSERT_FALSE(reponses_.MessagesAffiches().empty());
  EXPECT_NE(reponses_.MessagesAffiches().back().Texte.find(Traduction::Traduire("FicImpDesiderataParentsElevesAucunResponsableConvoque")),
            std::string::npos);
}

}  // namespace
}  // namespace zem::tests
