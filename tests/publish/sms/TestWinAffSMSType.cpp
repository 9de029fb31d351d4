// The SMS templates' list rows: a heading for each kind that has a
// template only, the order shown, the filter by kinds and the council
// merge's filter of the guardians' templates that name the student; the
// templates' own changes from the list (a name entered, the default, a
// deletion asked first), and whether a template holds a merge field.

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "publish/letters/PublipostageDeTest.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/sms/WinAffSMSType.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "store/WinFichier.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace ST = WinSMSType;

class AffSMSType : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    WinAffSMSType::Initialiser();
    FicAffSMSType::Initialiser();
  }
  static std::uint32_t Modele(std::uint8_t genre, const char* nom, const std::string& texte = {},
                              bool defaut = false) {
    EXPECT_TRUE(ST::CreerSMSType(genre, ST::CategorieDivers, nom)) << nom;
    const std::uint32_t n = ST::Unite().NumeroCourant();
    if (!texte.empty()) {
      EXPECT_TRUE(ST::ModifierTexteSMSType(n, texte));
    }
    if (defaut) {
      EXPECT_TRUE(ST::ModifierEstDefautSMSType(n, true));
    }
    return n;
  }
  // The rows shown, in order: "#k" for the heading of kind k, else the name.
  static std::vector<std::string> Lignes(TTableAffSMSType& t) {
    std::vector<std::string> l;
    for (int r = 1; r <= t.NombreLignesAffichees(); ++r) {
      const TAffSMSType* a = t.ArticleAuRang(r);
      l.push_back(a->LigneCumul ? "#" + std::to_string(a->_GenreDestinataire) : a->Libelle.str());
    }
    return l;
  }
  ReponsesScriptees reponses_;
};

using V = std::vector<std::string>;

TEST_F(AffSMSType, TheRowsAreGroupedUnderTheHeadingOfTheirKindAndFiltered) {
  Modele(ST::GenreResponsable, "relance");
  Modele(ST::GenreResponsable, "Absence");
  Modele(ST::GenreEleve, "Rappel");
  TTableAffSMSType t;
  t.Remplir();
  // No teacher's template: no teachers' heading.
  EXPECT_EQ(Lignes(t), (V{"#1", "Absence", "relance", "#2", "Rappel"}));
  EXPECT_EQ(t.NombreSMSTypeAffiches(), 3);
  EXPECT_EQ(t.NombreSMSType(), 3);
  t.SetGenresAffiches(0b001);
  EXPECT_EQ(Lignes(t), V{});
  EXPECT_EQ(t.NombreSMSTypeAffiches(), 0);
  EXPECT_EQ(t.NombreSMSType(), 3);
  t.SetGenresAffiches(0b010);
  EXPECT_EQ(Lignes(t), (V{"#1", "Absence", "relance"}));
  // A rebuild keeps the filter.
  Modele(ST::GenreResponsable, "Bulletin");
  t.Remplir();
  EXPECT_EQ(Lignes(t), (V{"#1", "Absence", "Bulletin", "relance"}));
  EXPECT_EQ(t.NombreSMSType(), 4);
}

TEST_F(AffSMSType, ARowIsFoundByItsTemplateAndTheDefaultShownIsChosen) {
  const std::uint32_t prof = Modele(ST::GenreProfesseur, "Réunion", "", true);
  const std::uint32_t eleve = Modele(ST::GenreEleve, "Rappel", "", true);
  Modele(ST::GenreEleve, "Autre");
  TTableAffSMSType t;
  t.Remplir();
  ASSERT_NE(t.ArticleDuNumero(eleve), nullptr);
  EXPECT_EQ(t.ArticleDuNumero(eleve)->Libelle.str(), "Rappel");
  EXPECT_EQ(t.ArticleDuNumero(0), nullptr) << "a heading is no template";
  EXPECT_EQ(t.ArticleDuNumero(eleve + 100), nullptr);
  EXPECT_EQ(t.ArticleAuRang(0), nullptr);
  EXPECT_EQ(t.ArticleAuRang(6), nullptr);
  t.ChercherSMSTypeParDefaut();
  EXPECT_EQ(t.NumeroCourant, prof);
  t.SetGenresAffiches(0b100);
  t.ChercherSMSTypeParDefaut();
  EXPECT_EQ(t.NumeroCourant, eleve);
  ASSERT_TRUE(ST::ModifierEstDefautSMSType(eleve, false));
  t.ChercherSMSTypeParDefaut();
  EXPECT_EQ(t.NumeroCourant, 0u);
}

TEST_F(AffSMSType, ACouncilMergeHidesTheGuardiansTemplatesThatNameTheStudent) {
  Modele(ST::GenreResponsable, "Convocation", "Bonjour " + BaliseRubrique("BaliseCivNomResp"));
  // The tag whatever the case of its letters.
  Modele(ST::GenreResponsable, "Pour l'élève",
         "Conseil de " + MajusculesAnsi(BaliseRubrique("BalisePrenomNomEle")));
  Modele(ST::GenreEleve, "Rappel", "Bonjour " + BaliseRubrique("BalisePrenomNomEle"));
  TTableAffSMSType t;
  t.Remplir();
  EXPECT_EQ(Lignes(t), (V{"#1", "Convocation", "Pour l'élève", "#2", "Rappel"}));
  t.SansEleve = true;
  t.AppliquerFiltre();
  EXPECT_EQ(Lignes(t), (V{"#1", "Convocation", "#2", "Rappel"}));
  EXPECT_EQ(t.NombreSMSType(), 3);
}

TEST_F(AffSMSType, ATemplateHoldsAFieldOfItsKindsFields) {
  const std::uint32_t n = Modele(ST::GenreResponsable, "Absence",
                                 "Madame, Monsieur " + BaliseRubrique("BaliseCivNomResp") + ", " +
                                     BaliseRubrique("BalisePrenomNomEle") + " est absent.");
  const std::uint32_t vide = Modele(ST::GenreResponsable, "Vide");
  const std::string resp = Traduction::Traduire("RubriqueCourrierZEMBaliseCivNomResp");
  const std::string eleve = Traduction::Traduire("RubriqueCourrierZEMBalisePrenomNomEle");
  const std::string prof = Traduction::Traduire("RubriqueCourrierZEMBaliseCivNomProf");
  struct Cas {
    std::uint32_t Numero;
    std::string Nom;
    std::uint8_t Genre;
    bool Attendu;
  };
  const Cas cas[] = {
      {n, resp, ST::GenreResponsable, true},
      {n, eleve, ST::GenreEleve, true},
      // The students' field is not among the guardians' fields.
      {n, eleve, ST::GenreResponsable, false},
      {n, prof, ST::GenreProfesseur, false},
      {n, "Pas un champ", ST::GenreEleve, false},
      {vide, resp, ST::GenreResponsable, false},
      {n + 50, resp, ST::GenreResponsable, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinAffSMSType::SMSTypeContientRubrique(c.Numero, c.Nom, c.Genre), c.Attendu)
        << c.Nom << " kind " << int(c.Genre);
}

TEST_F(AffSMSType, TheFirstTemplateOfAKindBecomesItsDefault) {
  int choix = 0;
  const WinAffSMSType::TChoixGenre choisir = [&](const std::vector<std::uint8_t>& genres,
                                                 std::uint8_t& genre) {
    ++choix;
    EXPECT_EQ(genres, (std::vector<std::uint8_t>{0, 1, 2}));
    genre = ST::GenreProfesseur;
    return true;
  };
  // Every kind shown: the kind is asked.
  ASSERT_TRUE(WinAffSMSType::ValiderLibelle(0, "Réunion", 0b111, choisir));
  EXPECT_EQ(choix, 1);
  const std::uint32_t premier = ST::Unite().NumeroCourant();
  EXPECT_EQ(ST::GenreDestinataireSMSType(premier), ST::GenreProfesseur);
  EXPECT_EQ(ST::CategorieSMSType(premier), ST::CategorieDivers);
  EXPECT_TRUE(ST::EstDefautSMSType(premier));
  // One kind shown: it is not asked.
  ASSERT_TRUE(WinAffSMSType::ValiderLibelle(0, "Conseil", 0b001, choisir));
  EXPECT_EQ(choix, 1);
  EXPECT_FALSE(ST::EstDefautSMSType(ST::Unite().NumeroCourant()));
  EXPECT_TRUE(ST::EstDefautSMSType(premier));
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  // No kind chosen: nothing made, nothing said.
  EXPECT_FALSE(WinAffSMSType::ValiderLibelle(
      0, "Autre", 0b110, [](const std::vector<std::uint8_t>&, std::uint8_t&) { return false; }));
  EXPECT_EQ(ST::NombreDeSMSTypes(), 2u);
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
}

TEST_F(AffSMSType, ANameAlreadyUsedInItsKindIsRefusedWithTheMessage) {
  const std::uint32_t a = Modele(ST::GenreResponsable, "Absence");
  const std::uint32_t b = Modele(ST::GenreResponsable, "Retard");
  Modele(ST::GenreEleve, "Sortie");
  const std::string deja = Traduction::Traduire("WinAffSMSTypeDejaDansListe");
  reponses_.Repondre(mrOk).Repondre(mrOk);
  // Renamed onto another's name, whatever its case: refused, the old name kept.
  EXPECT_FALSE(WinAffSMSType::ValiderLibelle(b, "ABSENCE", 0b111, nullptr));
  EXPECT_EQ(ST::LibelleSMSType(b), "Retard");
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, deja);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Genre, gmInformation);
  // Another kind's name is free.
  EXPECT_TRUE(WinAffSMSType::ValiderLibelle(b, "Sortie", 0b111, nullptr));
  EXPECT_EQ(ST::LibelleSMSType(b), "Sortie");
  // A creation onto a name of the kind chosen.
  EXPECT_FALSE(WinAffSMSType::ValiderLibelle(0, "absence", 0b010, nullptr));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(ST::NombreDeSMSTypes(), 3u);
  EXPECT_EQ(ST::LibelleSMSType(a), "Absence");
}

TEST_F(AffSMSType, TheDefaultMovesWithinItsKindOnly) {
  const std::uint32_t a = Modele(ST::GenreEleve, "A", "", true);
  const std::uint32_t b = Modele(ST::GenreEleve, "B");
  const std::uint32_t r = Modele(ST::GenreResponsable, "R", "", true);
  EXPECT_TRUE(WinAffSMSType::BasculerDefaut(b));
  EXPECT_FALSE(ST::EstDefautSMSType(a));
  EXPECT_TRUE(ST::EstDefautSMSType(b));
  EXPECT_TRUE(ST::EstDefautSMSType(r)) << "another kind keeps its default";
  // Clicking the default does nothing.
  EXPECT_FALSE(WinAffSMSType::BasculerDefaut(b));
  EXPECT_TRUE(ST::EstDefautSMSType(b));
}

TEST_F(AffSMSType, ADeletionIsAskedWithTheTemplatesNameAndKind) {
  const std::uint32_t a = Modele(ST::GenreEleve, "Rappel");
  TTableAffSMSType t;
  t.Remplir();
  reponses_.Repondre(mrNo).Repondre(mrYes);
  EXPECT_FALSE(t.SupprimerSMSType(a));
  EXPECT_TRUE(ST::ExisteSMSType(a));
  EXPECT_TRUE(t.SupprimerSMSType(a));
  EXPECT_FALSE(ST::ExisteSMSType(a));
  const auto m = reponses_.MessagesAffiches();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].Texte.find("Rappel - "), std::string::npos) << m[0].Texte;
  EXPECT_EQ(m[0].Genre, gmConfirmation);
  // A number without row asks nothing.
  EXPECT_FALSE(t.SupprimerSMSType(a + 7));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 2u);
}

TEST_F(AffSMSType, TheDisplayFiltersByKindAndKeepsTheTextCut) {
  Modele(ST::GenreResponsable, "Absence", "Bonjour");
  const std::uint32_t retard = Modele(ST::GenreResponsable, "Retard", "Retard");
  TFicheAffSMSType f;
  f.Entrer();
  TZemCustomList& l = *f.ListeSMSType->ListeInterne();
  const auto lignes = [&] { return l.RowCount() - l.FixedRows(); };
  EXPECT_EQ(l.FixedRows(), 2) << "the title and the creation row";
  EXPECT_EQ(lignes(), 3);
  EXPECT_EQ(f.ListeSMSType->GetLibelleExtraction()->Caption(), " 2 / 2 ");
  // The teachers' filter: nothing shown, out of the two templates.
  f.CBExtraction->SetItemIndex(1);
  f.CBExtractionChange();
  EXPECT_EQ(lignes(), 0);
  EXPECT_EQ(f.ListeSMSType->GetLibelleExtraction()->Caption(), " 0 / 2 ");
  f.CBExtraction->SetItemIndex(0);
  f.CBExtractionChange();
  // A heading cannot be selected; a template can.
  ASSERT_TRUE(l.SurRequeteSelection);
  EXPECT_FALSE(l.SurRequeteSelection(l, {0, l.FixedRows()}));
  EXPECT_TRUE(l.SurRequeteSelection(l, {0, l.FixedRows() + 2}));
  ASSERT_EQ(f.Table().ArticleAuRang(3)->NumeroArticle, retard);
  f.ListeSMSType->SelectionnerLigne(3);
  f.ListeSMSTypeSurSelection();
  EXPECT_FALSE(f.PanelSurSelection->isHidden());
  EXPECT_FALSE(f.BtnAjoutNom2->isHidden()) << "a guardians' template names the student too";
  // A text longer than an SMS is kept cut once the editor is left.
  f.MemoTexte->setPlainText(QString(170, QLatin1Char('r')));
  f.MemoTexteExit();
  EXPECT_EQ(ST::TexteSMSType(retard), std::string(160, 'r'));
  EXPECT_EQ(f.MemoTexte->toPlainText().size(), 160);
  // The selection stays through a refresh while its template is shown.
  f.Actualiser(0);
  EXPECT_EQ(f.Table().NumeroCourant, retard);
  EXPECT_TRUE(l.EstSelectionnee(3));
  // The same display entered again on a base opened in consultation.
  const std::uint8_t mode = WinFichier::ModeAccesBase;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  f.Entrer();
  const bool lectureSeule = f.MemoTexte->isReadOnly(), balises = f.PanelBalises->isHidden();
  const int fixes = l.FixedRows();
  WinFichier::ModeAccesBase = mode;
  EXPECT_TRUE(lectureSeule);
  EXPECT_TRUE(balises);
  EXPECT_EQ(fixes, 1) << "no creation row";
}

}  // namespace
}  // namespace zem::tests
