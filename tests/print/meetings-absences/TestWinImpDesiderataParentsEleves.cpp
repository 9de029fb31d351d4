// The parents' wishes list: its options where the print's settings keep
// them, the rows of one student, of parents who meet apart, of several
// students together, its headings repeated with the title over a page
// break; the level headings in their three widths; through its form, the
// option kept and a first page read back from a PDF.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <QCheckBox>

#include <algorithm>
#include <sstream>

#include "app/noyau/WinArborescence.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpDesiderataParentsEleves.h"
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"
#include "print/plannings/WinImpression.h"

namespace zem::tests {
namespace {

namespace WD = WinImpDesiderataParentsEleves;
namespace ARD = WinAffRencontre;

class ImpDesiderataParents : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    WD::Initialiser();
    ARD::AffichageDesideratasActif = true;
    // Martin meets Bravo, Charlie and Delta too.
    const std::vector<std::uint32_t> parents = {WinResponsable::NumeroResponsable1DeLEleve(eleves_[0]),
                                                WinResponsable::NumeroResponsable2DeLEleve(eleves_[0])};
    for (const std::uint32_t p : {bravo_, charlie_, delta_}) Rencontre(session_, eleves_[0], p, parents);
    // Vidal's parents, both convened, meet Bravo apart.
    vidal_ = EleveEtParents("Vidal", vidalParents_);
    EXPECT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(vidal_));
    EXPECT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable1ConvoqueResponsablesEleveCourant(true));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable2ConvoqueResponsablesEleveCourant(true));
    for (const std::uint32_t p : vidalParents_) Rencontre(session_, vidal_, bravo_, {p});
  }
  void TearDown() override {
    ARD::AffichageDesideratasActif = false;
    ARD::DetruireListeRencontres();
    RencontresImpressionDeTest::TearDown();
  }
  // Each row as its kind, a meeting as its teacher's name.
  static std::vector<std::string> Resume(const TLignesImpDesiderataParentsEleves& lignes) {
    std::vector<std::string> v;
    for (const TLigneImpDesiderataParentsEleves& l : lignes.Lignes())
      v.push_back(l.Genre == "Liste" ? WinProfesseur::LibelleProfesseur(l.Professeur, 0) : l.Genre);
    return v;
  }
  std::uint32_t vidal_ = 0;
  std::vector<std::uint32_t> vidalParents_;
};

TEST_F(ImpDesiderataParents, TheListsFollowTheStudentsAndTheirParents) {
  const std::uint32_t martin = eleves_[0], roux = eleves_[2], simon = eleves_[3];
  const std::vector<std::string> vides5(5, "");
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> eleves;
    bool uneListeParEleve;
    bool plusieurs;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      {"one student, titled", {roux}, false, false,
       {"TListe", "", "TCol1", "TCol2", "Charlie", "", "", "", "", ""}},
      // The student and parents columns, no title.
      {"one student whose parents meet apart", {vidal_}, false, true,
       {"TCol1", "TCol2", "Bravo", "Bravo", "", "", "", "", "", ""}},
      {"parents apart, one list each", {vidal_}, true, false,
       {"TListe", "", "TCol1", "TCol2", "Bravo", "", "", "", "", "",
        "TListe", "", "TCol1", "TCol2", "Bravo", "", "", "", "", ""}},
      {"two students together", {roux, simon}, false, true,
       {"TCol1", "TCol2", "Charlie", "Delta", "", "", "", "", "", ""}},
      // No meeting on the last three lines: the title and the headings
      // again on the next page.
      {"one student over two pages", {martin}, false, false,
       {"TListe", "", "TCol1", "TCol2", "Alpha", "Bravo", "Charlie", "", "", "",
        "TListe", "", "TCol1", "TCol2", "Delta", "", "", "", "", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(WD::PlusieursResponsables(c.eleves, c.uneListeParEleve), c.plusieurs);
    TLignesImpDesiderataParentsEleves lignes(10);
    WD::Remplir(lignes, c.eleves, c.uneListeParEleve, "ColNomProfesseur");
    EXPECT_EQ(Resume(lignes), c.attendu);
  }
  // The lists of parents apart are titled each with his parent; a title
  // carried over names both.
  TLignesImpDesiderataParentsEleves apart(10);
  WD::Remplir(apart, {vidal_}, true, "ColNomProfesseur");
  EXPECT_EQ(apart[1].Texte.find(WinResponsable::NomCompletResponsable(vidalParents_[0])), 0u);
  EXPECT_EQ(apart[11].Texte.find(WinResponsable::NomCompletResponsable(vidalParents_[1])), 0u);
  EXPECT_EQ(apart[5].Responsable1, vidalParents_[0]);
  EXPECT_EQ(apart[15].Responsable1, vidalParents_[1]);
  TLignesImpDesiderataParentsEleves suite(10);
  WD::Remplir(suite, {martin}, false, "ColNomProfesseur");
  const std::string deux = WinResponsable::NomCompletResponsable(WinResponsable::NumeroResponsable1DeLEleve(martin)) +
                           " et " +
                           WinResponsable::NomCompletResponsable(WinResponsable::NumeroResponsable2DeLEleve(martin));
  EXPECT_EQ(suite[11].Texte.find(deux), 0u) << suite[11].Texte;
  EXPECT_NE(suite[11].Texte.find(WinEleve::NomPrenomEleve(martin)), std::string::npos);
}

TEST_F(ImpDesiderataParents, TheOptionsLieWhereTheSettingsKeepThem) {
  const WD::TOptions d = WD::OptionsParDefaut();
  const std::vector<std::uint8_t> o = WD::OctetsOptions(d);
  ASSERT_EQ(o.size(), 501u);  // bytes 1004 to 1504
  struct Octet {
    std::size_t position;
    int valeur;
  };
  // The defaults: address, window envelope, no grid, return date, list
  // mode, no list per student, introduction, no meeting allowed, first
  // names, no main teacher, no teacher's wish.
  for (const Octet& c : {Octet{0, 1}, Octet{1, 1}, Octet{2, 0}, Octet{3, 1}, Octet{12, 1}, Octet{13, 0},
                         Octet{14, 1}, Octet{241, 1}, Octet{242, 1}, Octet{243, 0}, Octet{500, 0}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(o[c.position], c.valeur);
  }
  EXPECT_EQ(o[15], d.Introduction.size());
  EXPECT_EQ(o[244], d.Legendes[0].size());
  EXPECT_EQ(o[244 + 3 * 64], d.Legendes[3].size());
  WD::TOptions x = d;
  x.UneListeParEleve = true;
  x.DesiderataProf = true;
  x.DateRetour = 46000.5;
  x.Introduction = std::string(300, 'a');
  x.Legendes[2] = "Prioritaire !";
  const WD::TOptions y = WD::OptionsDesOctets(WD::OctetsOptions(x));
  EXPECT_TRUE(y.UneListeParEleve);
  EXPECT_TRUE(y.DesiderataProf);
  EXPECT_EQ(y.DateRetour, 46000.5);
  EXPECT_EQ(y.Introduction, std::string(225, 'a'));
  EXPECT_EQ(y.Legendes[2], "Prioritaire !");
  EXPECT_EQ(y.Legendes[1], d.Legendes[1]);
}

// A text of the older settings' block: its length byte and its characters.
std::string TexteBloc(const std::string& t, std::size_t capacite) {
  std::string b(capacite + 1, '\0');
  b[0] = static_cast<char>(t.size());
  b.replace(1, t.size(), t);
  return b;
}

TEST_F(ImpDesiderataParents, TheOlderSettingsTakeTheirTextsFromTheBlockOfTheirVersion) {
  const WD::TOptions d = WD::OptionsParDefaut();
  const std::string bloc = TexteBloc("Bonjour", 225) + TexteBloc("Fa", 63) + TexteBloc("So", 63) +
                           TexteBloc("Pr", 63) + TexteBloc("Non", 63);
  struct Cas {
    const char* nom;
    TypeVersion version;
    std::size_t longueur;  // of the block given
    bool resultat;
    bool converti;  // the record's options moved to their current places
    std::string introduction;
  };
  const std::vector<Cas> cas = {
      {"a record of 11.0.5", Version::Creer("ZEM", 11, 0, 5, 0), bloc.size(), true, true, "Bonjour"},
      {"a block ending early", Version::Creer("ZEM", 11, 0, 5, 0), 300, false, true, d.Introduction},
      {"up to 11.0.3.2", Version::Creer("ZEM", 11, 0, 3, 2), bloc.size(), true, false, ""},
      {"from 12.0", Version::Creer("ZEM", 12, 0, 0, 0), bloc.size(), true, false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The older layout: no texts; no meeting refused, no first names, main
    // teachers, then a teacher's wish the older versions did not have.
    TParametresImpression p{};
    std::vector<std::uint8_t> o = WD::OctetsOptions(d);
    o[13] = 1;
    o[15] = 0;
    o[16] = 0;
    o[17] = 1;
    o[18] = 1;
    std::copy(o.begin(), o.end(), p.Octets.begin() + TParametresImpression::DebutOptions);
    ASSERT_TRUE(ParametresImpression::Ecrire(WD::NumeroImpressionListe, p));
    std::istringstream flux(bloc.substr(0, c.longueur));
    EXPECT_EQ(WD::LireParametresImpression(&flux, c.version), c.resultat);
    const std::optional<TParametresImpression> lu = ParametresImpression::Lire(WD::NumeroImpressionListe);
    ASSERT_TRUE(lu);
    const WD::TOptions x = WD::OptionsDesOctets(
        std::vector<std::uint8_t>(lu->Octets.begin() + TParametresImpression::DebutOptions, lu->Octets.end()));
    EXPECT_TRUE(x.UneListeParEleve);
    if (!c.converti) {
      // Nothing taken from the stream, the record as it was.
      EXPECT_EQ(flux.tellg(), 0);
      EXPECT_TRUE(std::equal(p.Octets.begin() + TParametresImpression::DebutOptions, p.Octets.end(),
                             lu->Octets.begin() + TParametresImpression::DebutOptions));
      continue;
    }
    EXPECT_EQ(x.Introduction, c.introduction);
    EXPECT_EQ(x.Legendes[3], c.resultat ? "Non" : d.Legendes[3]);
    EXPECT_FALSE(x.PasDeRencontre);
    EXPECT_FALSE(x.PrenomProf);
    EXPECT_TRUE(x.NomProfPrincipal);
    EXPECT_FALSE(x.DesiderataProf);
  }
}

TEST_F(ImpDesiderataParents, TheLevelHeadingsTakeTheWidestFormThatFits) {
  struct Cas {
    std::size_t place;
    std::vector<std::string> attendu;
  };
  for (const Cas& c : {Cas{20, {"Facultative", "Souhaitée", "Prioritaire"}}, Cas{5, {"Fac.", "Souh.", "Prio."}},
                       Cas{4, {"F", "S", "P"}}}) {
    SCOPED_TRACE(c.place);
    std::vector<std::string> v;
    for (int n = 0; n < 3; ++n) v.push_back(WD::TitreNiveau(n, [&](const std::string& t) { return t.size() <= c.place; }));
    EXPECT_EQ(v, c.attendu);
  }
}

TEST_F(ImpDesiderataParents, TheFirstPageShowsTheStudentsTeachersSubjectsAndWishes) {
  ASSERT_TRUE(WinRencontre::AllerALaRencontre(Rencontre(session_, eleves_[2], alpha_, {})));
  ASSERT_TRUE(WinRencontre::ModifierVoeuEleveRencontreCourante(3));
  {
    TFicheImpDesiderataParentsEleves f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    EXPECT_FALSE(f.Options().UneListeParEleve);
    f.Imprimante->CocherExtraction(true);
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("souhaits.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
    for (const std::string& attendu :
         {Traduction::Traduire("FicImpDesiderataParentsElevesListeDesDesiderata"), std::string("Roux Léa"),
          WinProfesseur::LibelleProfesseur(charlie_, 7), Traduction::Traduire("FicImpDesiderataProfesseurRencontre"),
          WinResponsable::CiviliteEtNomResponsable(vidalParents_[1])}) {
      SCOPED_TRACE(attendu);
      EXPECT_NE(t.find(attendu), std::string::npos) << t;
    }
    // A no-meeting mark and green ticks are pictures: the cells drew them.
    const std::string dessin = report.EnregistrementPage(1);
    EXPECT_NE(dessin.find("image"), std::string::npos);
    VerifierPdfDeListe(report);
    report.LibererBandes();
    f.CheckBoxUneListeParEleve->click();
  }
  const std::optional<TParametresImpression> p = ParametresImpression::Lire(WD::NumeroImpressionListe);
  ASSERT_TRUE(p);
  EXPECT_EQ(WD::OptionsDesOctets(std::vector<std::uint8_t>(p->Octets.begin() + TParametresImpression::DebutOptions,
                                                           p->Octets.end()))
                .UneListeParEleve,
            true);
  TDefinitionImpression* d = WinImpression::Definition();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->Entree(TGroupesDeTravail::CheminAffichage("RENC", "PARELE", "DESI")), nullptr);
}

}  // namespace
}  // namespace zem::tests
