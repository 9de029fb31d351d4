// The teachers' wishes print: its options where the print's settings keep
// them in both layouts, the older settings' readers, the list's teacher
// column and its pages, the sheet's two columns (a class carried on, the
// parents who meet apart on three lines, the running head and the page
// numbers), and through its form, a first page read back from a PDF.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <QRadioButton>

#include <sstream>

#include "features/meetings/WinAffRencontre.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpDesiderataProfesseur.h"
#include "print/meetings-absences/WinImpDesiderataProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "app/noyau/WinArborescence.h"

namespace zem::tests {
namespace {

namespace WP = WinImpDesiderataProfesseur;
namespace ARD = WinAffRencontre;
namespace RE = WinResponsablesEleve;

class ImpDesiderataProfesseur : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    WP::Initialiser();
    ARD::AffichageDesideratasActif = true;
    // Bravo meets six more students, and Vidal's parents apart.
    for (const char* nom : {"Blanc", "Caron", "Dumas", "Faure", "Giraud", "Henry"}) {
      std::vector<std::uint32_t> parents;
      Rencontre(session_, EleveEtParents(nom, parents), bravo_, parents);
    }
    std::vector<std::uint32_t> parents;
    vidal_ = EleveEtParents("Vidal", parents);
    EXPECT_TRUE(RE::AllerAuxResponsablesDeLEleve(vidal_));
    EXPECT_TRUE(RE::ModifierRencontresSepareesResponsablesEleveCourant(true));
    for (const std::uint32_t p : parents) Rencontre(session_, vidal_, bravo_, {p});
  }
  void TearDown() override {
    ARD::AffichageDesideratasActif = false;
    ARD::DetruireListeRencontres();
    RencontresImpressionDeTest::TearDown();
  }
  // Each line that is not blank: its code (the right column's after "|"),
  // the student's name for an entry.
  static std::vector<std::string> Resume(const TLignesDesiderata& lignes) {
    std::vector<std::string> v;
    for (std::uint32_t n = 1; n <= lignes.Nombre(); ++n) {
      const TLigneDesiderata& l = lignes[n];
      if (l.Code.empty() && l.Cellule(13).empty()) continue;
      std::string t = std::to_string(n) + " " + l.Code;
      if (l.Code.rfind("T2", 0) == 0) t += " " + l.Cellule(3).substr(0, l.Cellule(3).find(' '));
      if (!l.Cellule(13).empty() && l.Code != "D") t += " | " + l.Cellule(13) + " " + l.Cellule(12).substr(0, l.Cellule(12).find(' '));
      v.push_back(t);
    }
    return v;
  }
  std::uint32_t vidal_ = 0;
};

TEST_F(ImpDesiderataProfesseur, TheOptionsLieWhereTheSettingsKeepThemInBothLayouts) {
  WP::TOptions o = WP::OptionsParDefaut();
  o.AvecDureeRencontre = false;
  o.Legendes[3] = "Non";
  const std::vector<std::uint8_t> v = WP::OctetsOptions(o);
  ASSERT_EQ(v.size(), 497u);
  // Grid off, return date, list mode, no list per teacher, no duration,
  // no meeting allowed, introduction.
  for (const auto& [position, valeur] :
       std::vector<std::pair<std::size_t, int>>{{0, 0}, {1, 1}, {10, 1}, {11, 0}, {12, 0}, {13, 1}, {14, 1}})
    EXPECT_EQ(v[position], valeur) << position;
  EXPECT_EQ(v[15], o.Introduction.size());
  EXPECT_EQ(v[241 + 3 * 64], 3);
  const WP::TOptions x = WP::OptionsDesOctets(v);
  EXPECT_FALSE(x.AvecDureeRencontre);
  EXPECT_EQ(x.Legendes[3], "Non");
  EXPECT_EQ(x.Introduction, o.Introduction);
  // The older layout: no duration byte, the option on, what follows one
  // byte earlier.
  std::vector<std::uint8_t> ancien = v;
  ancien.erase(ancien.begin() + 12);
  ancien[12] = 0;  // no meeting refused
  const WP::TOptions y = WP::OptionsDesOctets(ancien, true);
  EXPECT_TRUE(y.AvecDureeRencontre);
  EXPECT_FALSE(y.PasDeRencontre);
  EXPECT_TRUE(y.TexteIntroduction);
  EXPECT_EQ(y.Introduction, o.Introduction);
  EXPECT_EQ(y.Legendes[3], "Non");
}

std::string TexteDuBloc(const std::string& t, std::size_t capacite) {
  std::string b(capacite + 1, '\0');
  b[0] = static_cast<char>(t.size());
  b.replace(1, t.size(), t);
  return b;
}

TEST_F(ImpDesiderataProfesseur, TheOlderSettingsAreBroughtToTheCurrentLayout) {
  const WP::TOptions d = WP::OptionsParDefaut();
  const std::string bloc = TexteDuBloc("Bonjour", 225) + TexteDuBloc("Fa", 63) + TexteDuBloc("So", 63) +
                           TexteDuBloc("Pr", 63) + TexteDuBloc("Non", 63);
  struct Cas {
    const char* nom;
    TypeVersion version;
    std::size_t longueur;
    bool resultat, sansDuree;
    std::string introduction;
  };
  for (const Cas& c : {Cas{"11.0.5: the texts from the stream", Version::Creer("ZEM", 11, 0, 5, 0), bloc.size(), true,
                           false, "Bonjour"},
                       Cas{"a stream ending early", Version::Creer("ZEM", 11, 0, 5, 0), 300, false, false, d.Introduction},
                       Cas{"up to 11.0.3.2: no duration byte", Version::Creer("ZEM", 11, 0, 3, 2), 0, true, true,
                           "Ancien"}}) {
    SCOPED_TRACE(c.nom);
    WP::TOptions o = d;
    o.UneListeParProf = true;
    o.AvecDureeRencontre = false;
    o.Introduction = "Ancien";
    std::vector<std::uint8_t> v = WP::OctetsOptions(o);
    if (c.sansDuree) v.erase(v.begin() + 12);
    TParametresImpression p{};
    std::copy(v.begin(), v.end(), p.Octets.begin() + TParametresImpression::DebutOptions);
    ASSERT_TRUE(ParametresImpression::Ecrire(WP::NumeroImpressionFiche, p));
    std::istringstream flux(bloc.substr(0, c.longueur));
    EXPECT_EQ(WP::LireParametresImpression(&flux, c.version), c.resultat);
    const std::optional<TParametresImpression> lu = ParametresImpression::Lire(WP::NumeroImpressionFiche);
    ASSERT_TRUE(lu);
    const WP::TOptions x = WP::OptionsDesOctets(
        std::vector<std::uint8_t>(lu->Octets.begin() + TParametresImpression::DebutOptions, lu->Octets.end()));
    EXPECT_TRUE(x.UneListeParProf);
    EXPECT_EQ(x.AvecDureeRencontre, c.sansDuree);
    EXPECT_EQ(x.Introduction, c.introduction);
    EXPECT_TRUE(x.PasDeRencontre);
  }
}

TEST_F(ImpDesiderataProfesseur, TheListShowsTheTeacherColumnForSeveralTeachersOnly) {
  WP::TOptions o = WP::OptionsParDefaut();
  EXPECT_FALSE(WP::AvecColonneProfesseur(o, 1));
  EXPECT_TRUE(WP::AvecColonneProfesseur(o, 2));
  o.UneListeParProf = true;
  EXPECT_FALSE(WP::AvecColonneProfesseur(o, 2));
  struct Cas {
    const char* nom;
    bool uneListeParProf;
    std::vector<std::uint32_t> professeurs;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      // One list, no title; Alpha's and Charlie's meetings.
      {"two teachers together", false, {alpha_, charlie_}, {"1 C1", "2 C2", "3 T2 Martin", "4 T2 Roux"}},
      // A list each, each from a new page with its title.
      {"a list per teacher", true, {alpha_, charlie_},
       {"1 T3", "3 C1", "4 C2", "5 T2 Martin", "11 T3", "13 C1", "14 C2", "15 T2 Roux"}},
      // Bravo's nine meetings on pages of ten: none on a page's last three
      // lines, the headings again.
      {"one teacher over pages", false, {bravo_},
       {"1 T3", "3 C1", "4 C2", "5 T2 Blanc", "6 T2 Caron", "7 T2 Dumas", "11 C1", "12 C2", "13 T2 Faure",
        "14 T2 Giraud", "15 T2 Henry", "16 T2 Petit", "17 T2 Vidal", "21 C1", "22 C2", "23 T2 Vidal"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WP::TOptions x = WP::OptionsParDefaut();
    x.UneListeParProf = c.uneListeParProf;
    TLignesDesiderata lignes(10);
    ASSERT_TRUE(WP::ConstruireLignes(lignes, c.professeurs, x, {}, "ColNomEleve"));
    EXPECT_EQ(Resume(lignes), c.attendu);
    EXPECT_EQ(lignes.Nombre() % 10, 0u);
  }
}

TEST_F(ImpDesiderataProfesseur, TheSheetLaysItsStudentsInTwoColumnsThenOnANewPage) {
  WP::TOptions o = WP::OptionsParDefaut();
  o.ModeDesiderata = false;
  o.TexteIntroduction = false;
  o.DateDeRetour = false;
  WP::TMiseEnPageFiche m;
  m.HauteurLigne = 50;
  TLignesDesiderata lignes(22);
  ASSERT_TRUE(WP::ConstruireLignes(lignes, {bravo_}, o, m, ""));
  // The head (8 lines), the explanation and the legend (4 + 5), the
  // headings; the class on top of the left column, carried on into the
  // right one and onto the next page without a second class line; Vidal's
  // parents apart on three lines, his two meetings once.
  const std::vector<std::string> attendu = {
      "1 R1", "2 R2", "5 R1bis", "7 R2", "8 T1", "9 D", "12 L1", "13 L2", "14 L3", "15 L4", "16 L5",
      // The right column in the left's lines, after "|".
      "18 C1 | X X", "19 C2 | X X", "20 T2C  | T2 Dumas", "21 T2 Blanc | T2 Faure", "22 T2 Caron | T2 Giraud"};
  std::vector<std::string> v = Resume(lignes);
  std::vector<std::string> debut(v.begin(), v.begin() + std::min(v.size(), attendu.size()));
  EXPECT_EQ(debut, attendu);
  // The next page: the running head, a blank line, the headings, Henry,
  // Petit, then Vidal and his two parents.
  const std::vector<std::string> suite = {"23 R1", "25 C1", "26 C2", "27 T2 Henry", "28 T2 Petit", "29 T2E Vidal",
                                          "30 T2R1 Mme", "31 T2R1 Mme"};
  std::vector<std::string> page2;
  for (const std::string& t : v)
    if (std::stoi(t) >= 23 && std::stoi(t) <= 31) page2.push_back(t);
  EXPECT_EQ(page2, suite);
  EXPECT_EQ(lignes[30].Cellule(3), WinResponsable::NomCompletResponsable(WinResponsable::NumeroResponsable1DeLEleve(vidal_)));
  EXPECT_EQ(lignes[31].Cellule(3), WinResponsable::NomCompletResponsable(WinResponsable::NumeroResponsable2DeLEleve(vidal_)));
  EXPECT_TRUE(lignes[23].Cellule(3).empty());
  EXPECT_EQ(lignes[23].Cellule(4), WinProfesseur::LibelleProfesseur(bravo_, 9));
  EXPECT_EQ(lignes.Nombre(), 44u);
  EXPECT_EQ(lignes[1].Page, 1);
  EXPECT_EQ(lignes[1].NombrePages, 2);
  EXPECT_EQ(lignes[23].Page, 2);
  EXPECT_EQ(lignes[23].NombrePages, 2);
  // A page too short for the running head, the headings and the tallest
  // entry: refused rather than pages opened without end.
  TLignesDesiderata courte(7);
  EXPECT_FALSE(WP::ConstruireLignes(courte, {bravo_}, o, m, ""));
  // A teacher without meetings still gets his sheet.
  TLignesDesiderata vide(22);
  ASSERT_TRUE(WP::ConstruireLignes(vide, {delta_}, o, m, ""));
  EXPECT_EQ(vide.Nombre(), 22u);
}

TEST_F(ImpDesiderataProfesseur, TheFirstPagesShowTheTeachersStudentsAndWishes) {
  TFicheImpDesiderataProfesseur f;
  EXPECT_TRUE(f.MessageImpossible.empty());
  f.Imprimante->CocherExtraction(true);
  DossierTemporaire dossier;
  for (const bool liste : {true, false}) {
    SCOPED_TRACE(liste);
    if (!liste) f.RadioButtonFicheRenseignement->click();
    EXPECT_EQ(f.Imprimante->NumeroImpression,
              static_cast<std::uint32_t>(liste ? WP::NumeroImpressionListe : WP::NumeroImpressionFiche));
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    const std::string pdf = dossier.fichier(liste ? "liste.pdf" : "fiche.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = SansBlancsRepetes(PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1)));
    for (const std::string& attendu :
         {std::string("Martin"), liste ? WinResponsable::CiviliteEtNomResponsable(WinResponsable::NumeroResponsable1DeLEleve(eleves_[0]))
                                       : WinProfesseur::LibelleProfesseur(alpha_, 9),
          Traduction::Traduire("FicImpDesiderataProfesseurRencontre")}) {
      SCOPED_TRACE(attendu);
      EXPECT_NE(t.find(attendu), std::string::npos) << t;
    }
    report.LibererBandes();
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(WP::NumeroImpressionListe);
  ASSERT_TRUE(p);
  EXPECT_FALSE(WP::OptionsDesOctets(std::vector<std::uint8_t>(p->Octets.begin() + TParametresImpression::DebutOptions,
                                                              p->Octets.end()))
                   .ModeDesiderata);
  // The teachers' wishes display opens it.
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("RENC", "PROF", "DESI")), nullptr);
}

}  // namespace
}  // namespace zem::tests
