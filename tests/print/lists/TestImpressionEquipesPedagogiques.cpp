// The print of the teaching teams: the entries of a team by sort and
// options (rows of dots after a first text, the hours), the head count in
// the title (singular, plural, none), the main teachers (the second alone
// named in the singular), the entries dealt column-wise into the lists, the
// title lines wrapping, the pages of one list per page each knowing its own
// number of lists, a page too short refused; the options kept; the display
// path; a page read back from a PDF.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinArborescence.h"
#include "framework/Traduction.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpZEMClassesEquipePedagogique.h"
#include "print/plannings/WinImpression.h"
#include "support/DossierTemporaire.h"

#include <QCheckBox>
#include <QRadioButton>

namespace zem::tests {
namespace ImpressionEquipes {
namespace {

namespace F = FicImpZEMClassesEquipePedagogique;
using TLignes = TLignesImpression<TLigneEquipe>;
using V = std::vector<std::string>;

class ImpressionEquipesPedagogiques : public ::testing::Test {
 protected:
  void SetUp() override {
    F::Initialiser();
    if (!WinImpression::TableParametres) {
      WinImpression::CreerTableParametres();
      table_ = true;
    }
    e_.Cours(e_.Francais, 2, AB, {{L::Classe, e_.c6A}, {L::Professeur, e_.Dupont}});
    e_.Cours(e_.Maths, 3, AB, {{L::Classe, e_.c5B}, {L::Professeur, e_.Dupont}});
    e_.Cours(e_.Maths, 2, AB, {{L::PartieDeClasse, e_.g1}, {L::Professeur, e_.Martin}});
    e_.Cours(e_.Francais, 2, AB, {{L::PartieDeClasse, e_.g1}, {L::Professeur, e_.Martin}});
  }
  void TearDown() override {
    if (table_) WinImpression::DetruireTableParametres();
  }
  // The first text of each entry without its dots, then the others.
  static V Ecrire(const F::TEquipe& e) {
    V v;
    for (const auto& x : e.Entrees) {
      std::string s = x[0].substr(0, x[0].find(".."));
      for (std::size_t i = 1; i < x.size(); ++i) s += "|" + x[i];
      v.push_back(s);
    }
    return v;
  }
  EcoleListes e_;
  bool table_ = false;
};

TEST_F(ImpressionEquipesPedagogiques, EntriesBySortAndOptions) {
  const std::string dupont = F::TexteProfesseur(e_.Dupont), martin = F::TexteProfesseur(e_.Martin);
  ASSERT_FALSE(dupont.empty());
  struct Cas {
    const char* nom;
    F::TOptions options;
    V entrees;
  };
  const std::vector<Cas> cas{
      {"by subject, with hours", {true, true, true, true},
       {"Français|" + dupont + "|1h00", "Français|" + martin + "|1h00", "Mathématiques|" + martin + "|1h00"}},
      {"by teacher, with hours", {false, true, true, true},
       {dupont + "|Français|1h00", martin + "|Français|1h00", martin + "|Mathématiques|1h00"}},
      {"teachers and their hours", {true, false, true, true}, {dupont + "|1h00", martin + "|2h00"}},
      {"teachers alone", {true, false, false, true}, {dupont, martin}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const F::TEquipe e = F::Equipe(2, e_.c6A, false, c.options);
    EXPECT_EQ(Ecrire(e), c.entrees);
    // The rows of dots: 90 after a subject, 92 after a teacher followed by a text.
    const std::string& premier = e.Entrees.front()[0];
    const std::size_t points = premier.size() - premier.find_last_not_of('.') - 1;
    EXPECT_EQ(points, !c.options.Matieres && !c.options.Heures ? 0u : c.options.Matieres && c.options.TriParMatiere ? 90u : 92u);
  }
  // A part counts its own courses and its class's, not its sister part's.
  EXPECT_EQ(Ecrire(F::Equipe(3, e_.g2, true, {false, true, true, true})), V{dupont + "|Français|1h00"});
}

TEST_F(ImpressionEquipesPedagogiques, TheTitleNamesTheComputedHeadCountAndTheMainTeachers) {
  EXPECT_EQ(F::Equipe(2, e_.c6A, false, {}).Titre, "Classe 6A");
  const std::uint8_t gerer = WinPreference::InfosBaseCourante().GererEleves;
  WinPreference::InfosBaseCourante().GererEleves = 1;
  for (const auto& [nombre, titre] : {std::pair{1, "Classe 6A  (1 élève)"}, std::pair{2, "Classe 6A  (2 élèves)"}}) {
    TEleve& x = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(x);
    x.Nom = ("Eleve" + std::to_string(nombre)).c_str();
    ASSERT_TRUE(WinEleve::InsererEleveCourant());
    ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(e_.c6A, WinEleve::Unite().NumeroCourant(), 2));
    WinEffectif::CalculerEffectifs();
    EXPECT_EQ(F::Equipe(2, e_.c6A, false, {}).Titre, titre);
  }
  WinPreference::InfosBaseCourante().GererEleves = gerer;
  struct Cas {
    std::uint32_t premier, second;
    std::string libelle;
    V noms;
  };
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  const std::string dupont = F::TexteProfesseur(e_.Dupont), martin = F::TexteProfesseur(e_.Martin);
  for (const Cas& c : {Cas{aucun, aucun, "", {}}, Cas{e_.Dupont, aucun, "Professeur principal :", {dupont}},
                       Cas{aucun, e_.Martin, "Professeur principal :", {martin}},
                       Cas{e_.Dupont, e_.Martin, "Professeurs principaux :", {dupont, martin}}}) {
    SCOPED_TRACE(c.libelle + std::to_string(c.noms.size()));
    ASSERT_TRUE(WinClasse::Unite().AllerA(e_.c5B));
    ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(c.premier));
    ASSERT_TRUE(WinClasse::ModifierProfPrincipal2ClasseCourante(c.second));
    const F::TEquipe e = F::Equipe(2, e_.c5B, false, {});
    EXPECT_EQ(e.LibellePrincipal, c.libelle);
    EXPECT_EQ(e.Principaux, c.noms);
  }
  // A part never names main teachers.
  EXPECT_TRUE(F::Equipe(3, e_.g1, true, {}).Principaux.empty());
}

TEST_F(ImpressionEquipesPedagogiques, EntriesAreDealtColumnWise) {
  using R = std::vector<std::vector<std::uint32_t>>;
  EXPECT_EQ(F::Repartition(7, 3), (R{{1, 4, 7}, {2, 5, 0}, {3, 6, 0}}));
  EXPECT_EQ(F::Repartition(6, 3), (R{{1, 3, 5}, {2, 4, 6}}));
  EXPECT_EQ(F::Repartition(1, 4), (R{{1, 0, 0, 0}}));
  EXPECT_EQ(F::Repartition(0, 2), R{});
}

// A team made by hand: a class or part, its title, main teachers and
// entries of one text.
F::TEquipe Equipe(std::uint8_t genre, std::uint32_t classe, const std::string& titre, int entrees,
                  V principaux = {}) {
  F::TEquipe e;
  e.Genre = genre;
  e.Classe = classe;
  e.Titre = titre;
  e.Principaux = principaux;
  e.LibellePrincipal = principaux.size() > 1 ? "PP :" : "P :";
  for (int i = 1; i <= entrees; ++i) e.Entrees.push_back({titre + std::to_string(i)});
  return e;
}

// The lines: "T1 text|text" a title line, "E texts..." an entry line
// (empty places as "-"), "." a blank line; with the number of lists of an
// entry line after "/".
V EcrireLignes(const TLignes& l) {
  V v;
  for (std::uint32_t i = 1; i <= l.Nombre(); ++i) {
    const TLigneEquipe& x = l[i];
    if (x.Genre == 0) {
      v.push_back(".");
      continue;
    }
    std::string s = x.Genre == 2 ? "T" + std::to_string(x.LigneTitre) + " " : "E";
    for (std::size_t t = 0; t < x.Textes.size(); ++t)
      s += (t == 0 && x.Genre == 2 ? "" : (x.Genre == 2 ? "|" : " ")) + (x.Textes[t].empty() ? "-" : x.Textes[t]);
    if (x.Genre == 1) s += "/" + std::to_string(x.NombreListes);
    v.push_back(s);
  }
  return v;
}

TEST_F(ImpressionEquipesPedagogiques, PagesListsAndTitles) {
  const auto toujours = [](const std::string&) { return true; };
  const auto court = [](const std::string& t) { return t.size() <= 12; };
  F::TOptions seul{true, false, false, true}, cote{true, false, false, false};
  struct Cas {
    const char* nom;
    std::vector<F::TEquipe> equipes;
    F::TOptions options;
    std::int32_t listes;
    std::function<bool(const std::string&)> tient;
    int parPage;
    V lignes;
  };
  const std::vector<Cas> cas{
      // 7 entries in 3 lists: 3, 3 and 1; two blank lines between teams.
      {"lists side by side", {Equipe(2, 1, "A", 7), Equipe(2, 2, "B", 2)}, cote, 3, toujours, 20,
       {"T1 A", ".", "E A1 A4 A7/3", "E A2 A5 -/3", "E A3 A6 -/3", ".", ".", "T1 B", ".", "E B1 B2 -/3"}},
      // Too few lines left for the next team's titles and its rows: a new page.
      {"a team moved to the next page", {Equipe(2, 1, "A", 2), Equipe(2, 2, "B", 6)}, cote, 2, toujours, 8,
       {"T1 A", ".", "E A1 A2/2", ".", ".", ".", ".", ".", "T1 B", ".", "E B1 B4/2", "E B2 B5/2", "E B3 B6/2"}},
      // One list per page: as many lists as a page needs, each team its page,
      // a class's part sharing its class's page.
      {"one list per page", {Equipe(2, 1, "A", 7), Equipe(2, 2, "B", 2), Equipe(3, 2, "B G1", 1)}, seul, 3,
       toujours, 6,
       {"T1 A", ".", "E A1 A5/2", "E A2 A6/2", "E A3 A7/2", "E A4 -/2", "T1 B", ".", "E B1/1", "E B2/1", "T1 B G1",
        ".", "E B G11/1", ".", ".", ".", ".", "."}},
      // A title too long for one line: the title alone, then the main
      // teachers' label and names, on two lines when they do not fit either.
      {"a wrapped title", {Equipe(2, 1, "Classe A", 1, {"Un", "Deux"})}, cote, 1, court, 10,
       {"T1 Classe A", "T2 PP : |Un", "T3 PP : |Deux", "E Classe A1/1"}},
      {"a title on one line", {Equipe(2, 1, "A", 1, {"Un"})}, cote, 1, toujours, 10,
       {"T1 A    - P : Un", ".", "E A1/1"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TLignes l(c.parPage);
    ASSERT_TRUE(F::ConstruireLignes(c.equipes, c.options, c.listes, c.tient, l));
    EXPECT_EQ(EcrireLignes(l), c.lignes);
  }
  // Each page knows its own number of lists; the parts sharing a page take
  // the most of them.
  TLignes l(6);
  ASSERT_TRUE(F::ConstruireLignes({Equipe(2, 1, "A", 7), Equipe(2, 2, "B", 9), Equipe(3, 2, "B G1", 1)}, seul, 1,
                                  toujours, l));
  EXPECT_EQ(F::ListesDeLaPage(l, 1), 2);
  EXPECT_EQ(F::ListesDeLaPage(l, 2), 3);
  TLignes petit(2);
  EXPECT_FALSE(F::ConstruireLignes({Equipe(2, 1, "A", 1)}, seul, 1, toujours, petit));
  EXPECT_TRUE(petit.Vide());
}

TEST_F(ImpressionEquipesPedagogiques, OptionsAreKeptAndTheDisplayPathOpensThePrint) {
  const F::TOptions d = F::OptionsDOctets({});
  EXPECT_TRUE(d.TriParMatiere && d.Matieres && d.Heures && d.UneListeParPage);
  {
    TFicheImpZEMClassesEquipePedagogique f;
    EXPECT_TRUE(f.RadioButtonChoixTriMatiere->isChecked());
    f.CheckBoxImprimerMatiereProf->setChecked(false);
    f.OptionsChangees();
    EXPECT_FALSE(f.RadioButtonChoixTriMatiere->isEnabled());
  }
  TFicheImpZEMClassesEquipePedagogique g;
  EXPECT_FALSE(g.Options().Matieres);
  EXPECT_TRUE(g.Options().Heures);
  EXPECT_FALSE(g.CheckBoxImprimerMatiereProf->isChecked());
  WinImpression::Initialiser();
  F::Initialiser();
  const TDefFormImpression* e =
      WinImpression::Definition()->Entree(TGroupesDeTravail::CheminAffichage("ZEM", "CLA", "EQUIPEP"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ClasseFiche.Nom, "TFicheImpZEMClassesEquipePedagogique");
  WinImpression::Finaliser();
}

TEST_F(ImpressionEquipesPedagogiques, APageOfTeamsReadBackFromAPdf) {
  TFicheImpZEMClassesEquipePedagogique f;
  f.Imprimante->CocherTout(true);
  f.CheckBoxUneListeParPage->setChecked(false);
  f.OptionsChangees();
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("equipes.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  std::size_t depuis = 0;
  for (const char* texte : {"quipes p", "Classe 5B", "Math", "1h30", "Classe 6A", "Fran", "1h00"}) {
    const std::size_t p = t.find(texte, depuis);
    ASSERT_NE(p, std::string::npos) << texte << "\n" << t;
    depuis = p + 1;
  }
  report.LibererBandes();
}

}  // namespace
}  // namespace ImpressionEquipes
}  // namespace zem::tests
