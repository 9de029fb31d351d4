// The prints of the distribution: by discipline, a teacher line beginning a
// page carries its discipline's name and the totals end the print; by
// teacher, the group headings, their continuation over a page, the closing
// line that keeps a heading off a page's last line, and the services folded
// away printed in their group.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/repartition/WinAffRepartition.h"
#include "model/repartition/WinAffRepartitionParDiscipline.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "features/services/impressions/FicImpRepartitionConsommationDiscipline.h"
#include "features/services/impressions/FicImpRepartitionParProfesseur.h"
#include "features/services/impressions/WinImpRepartition.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinDiscipline.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "support/TexteDore.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace W = WinImpRepartition;
namespace D = WinAffRepartitionParDiscipline;
namespace R = WinAffRepartition;
namespace SR = WinServiceRepartition;

// Members are built in declaration order before SetUp runs, so the scripted answers exist before
// the school and outlive it, while the mrOk default is in force only from SetUp onwards.
class ImpressionsRepartition : public ::testing::Test {
 protected:
  void SetUp() override { reponses_.ReponseParDefaut(mrOk); }
  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
};

// Flattens each line to "Genre:Discipline/Enseignant", and genre 4 to a bare "-", so that one
// comparison covers order, kind and text. SansProfesseur and HorsDiscipline are not part of the
// string and need checks of their own.
std::vector<std::string> Decrire(const W::TLignesConsommation& lignes) {
  std::vector<std::string> v;
  for (const W::TLigneConsommation& l : lignes.Lignes())
    v.push_back(l.Genre == 4 ? "-" : std::to_string(l.Genre) + ":" + l.Discipline + "/" + l.Enseignant);
  return v;
}

// Writes into the buffer of whichever discipline is current, so it has to follow the creation it
// labels, before another record becomes current. It returns void because ASSERT_TRUE cannot be
// used in a function that returns a value.
void Libelle(const char* libelle) {
  WinDiscipline::Unite().Tampon()->Libelle = libelle;
  ASSERT_TRUE(Xi::Modifier(WinDiscipline::Unite().Handle()));
}

TEST_F(ImpressionsRepartition, ByDisciplineATeacherBeginningAPageCarriesItsDiscipline) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  Libelle("Lettres");
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1500"));
  const std::uint32_t maths = WinDiscipline::Unite().NumeroCourant();
  Libelle("Maths");
  D::TLignesDisciplines d;
  // Two kinds of row have professeur 0: with sans left false the row stands for the discipline
  // itself and prints as a genre 0 heading; with sans true it is the row without a teacher and
  // prints as genre 1 under that heading.
  const auto ligne = [&](std::uint32_t rang, std::uint32_t discipline, std::uint32_t professeur,
                         bool sans = false) {
    D::TLigneDiscipline l;
    l.RangDiscipline = rang;
    l.Discipline = discipline;
    l.Professeur = professeur;
    l.SansProfesseur = sans;
    l.Apport = 1080;
    d.Lignes.push_back(l);
  };
  ligne(1, lettres, 0);
  ligne(1, lettres, 0, true);
  ligne(1, lettres, ecole_.Dupont);
  ligne(1, lettres, ecole_.Martin);
  ligne(1, lettres, ecole_.Bernard);
  ligne(2, maths, 0);
  ligne(2, maths, ecole_.Dupont);
  // A non-zero value to recognise in the "Total non affecté" line, read back below as
  // TexteDuree(90).
  d.Totaux.NonAffectees = 90;
  // Four lines a page: the Lettres heading and three rows fill the first, so Bernard, the fourth
  // row, opens the second and repeats "L1300 Lettres". The Maths heading, its row and the
  // unassigned total complete that page, and "Totaux" falls on the third.
  W::TLignesConsommation lignes(4);
  ASSERT_TRUE(W::ConstruireLignesParDiscipline(d, lignes));
  EXPECT_EQ(Decrire(lignes),
            (std::vector<std::string>{"0:L1300 Lettres/", "1:/" + D::TexteEnseignant(d.Lignes[1], false),
                                      "1:/" + D::TexteEnseignant(d.Lignes[2], false),
                                      "1:/" + D::TexteEnseignant(d.Lignes[3], false),
                                      // A new page: the discipline in grey italic.
                                      "1:L1300 Lettres/" + D::TexteEnseignant(d.Lignes[4], false),
                                      "0:L1500 Maths/", "1:/" + D::TexteEnseignant(d.Lignes[6], false),
                                      "2:/Total non affecté", "3:/Totaux"}));
  // The built lines are indexed from 1, unlike d.Lignes: lignes[2] is the row made from
  // d.Lignes[1], and lignes[8] is the unassigned total, eighth of nine.
  EXPECT_TRUE(lignes[2].SansProfesseur);
  EXPECT_EQ(lignes[8].HorsDiscipline, D::TexteDuree(90));
  TQRVCLReport report;
  ASSERT_TRUE(report.Preparer(FicImpRepartitionConsommationDiscipline::PreparerLignes(report, d)));
  ComparerAuTexteDore(report.EnregistrementPage(1), "repartition-disciplines.txt");
  VerifierPdfDeListe(report);
  // No line a page: nothing built.
  W::TLignesConsommation aucune(0);
  EXPECT_FALSE(W::ConstruireLignesParDiscipline(d, aucune));
  EXPECT_TRUE(aucune.Vide());
}

// Keeps for each genre only the fields compared here: subtitle and title for a heading, subjects
// and classes for a service, nothing for the closing line.
std::vector<std::string> Decrire(const W::TLignesRepartition& lignes) {
  std::vector<std::string> v;
  for (const W::TLigneRepartition& l : lignes.Lignes()) {
    switch (l.Genre) {
      case 0: v.push_back("0:" + l.SousTitre + "|" + l.Titre); break;
      case 1: v.push_back("1:" + l.Matieres + "/" + l.Classes); break;
      case 2: v.push_back("2"); break;
      default: v.push_back("-"); break;
    }
  }
  return v;
}

TEST_F(ImpressionsRepartition, ByTeacherTheFoldedServicesStayInTheirGroup) {
  // Creates a service with one class and a wished teacher, 0 meaning none, and returns its number.
  // The checks are EXPECT because ASSERT cannot be used in a lambda that returns a value.
  const auto service = [](std::uint32_t matiere, std::int32_t centiemes, std::uint32_t classe,
                          std::uint32_t voulu) {
    EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, matiere));
    const std::uint32_t s = SR::Unite().NumeroCourant();
    EXPECT_TRUE(SR::ModifierDureeServiceServiceRepartitionCourant(centiemes));
    EXPECT_TRUE(WinRelationServiceRepartClasse::CreerRelation(s, classe));
    // Makes the service current again after the relation is created, since the next lines write
    // through the current record's buffer.
    EXPECT_TRUE(SR::Unite().AllerA(s));
    SR::Unite().Tampon()->ProfInitial = voulu;
    EXPECT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    return s;
  };
  const std::uint32_t a = service(ecole_.Maths, 100, ecole_.c6A, ecole_.Dupont);
  const std::uint32_t b = service(ecole_.Francais, 100, ecole_.c6A, ecole_.Dupont);
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, 0));
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  for (const std::uint32_t f : {a, b})
    ASSERT_TRUE(WinRelationServicesRepartition::CreerRelation(pere, f));
  // The head's own fields are filled in to agree with its two relations: two children, and 100 +
  // 100 = 200 for the duration.
  SR::Unite().Tampon()->NombreDeFils = 2;
  SR::Unite().Tampon()->DureeService = 200;
  SR::Unite().Tampon()->ProfInitial = ecole_.Dupont;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  // With no wished teacher, this service forms the second group, whose heading has an empty
  // subtitle.
  service(ecole_.Maths, 150, ecole_.c5B, 0);
  R::ColonneTriRegroupement = R::ColNomProfSouhaite;
  R::AfficherLignesCumul = true;
  R::LignesDeployees = true;
  R::TGrille g;
  g.Reconstruire(true);
  // A hundred lines a page rules out any page break, so there is no "(suite)" heading and the only
  // closing line is the one ending the list.
  W::TLignesRepartition deploye(100);
  ASSERT_TRUE(W::ConstruireLignesParProfesseur(g, deploye));
  const std::string dupont = "0:" + R::TexteProfesseurRang(g.Lignes()[0].RangProfesseurSouhaite) +
                             "|" + R::TexteTotauxLigneCumul(g.Lignes()[0]);
  // Unfolded, the grid holds Dupont's total line, the head, its two children, then this group's
  // total line at index 4. The text is taken now because folding moves the children and index 4 no
  // longer designates that line.
  const std::string sans = "0:|" + R::TexteTotauxLigneCumul(g.Lignes()[4]);
  EXPECT_EQ(Decrire(deploye),
            (std::vector<std::string>{dupont, "1:+/", "1:Français/6A", "1:Mathématiques/6A", sans,
                                      "1:Mathématiques/5B", "2"}));
  // Folded, the children of the family stay under their head (the grid
  // puts them after the last group).
  g.BasculerGroupe(pere);
  // Six lines less the two folded children leave four visible. The hidden last line confirms that
  // the children really sit outside their group before the print is asked to put them back.
  ASSERT_EQ(g.NombreVisibles(), 4);
  ASSERT_FALSE(g.Lignes().back().Visible);
  W::TLignesRepartition plie(100);
  ASSERT_TRUE(W::ConstruireLignesParProfesseur(g, plie));
  EXPECT_EQ(Decrire(plie), Decrire(deploye));
  // Nine lines over three full pages: Français ends the first, "(suite)" and Mathématiques leave
  // one line on the second for the closing line, and the group without a teacher fills the third
  // with its own closing line.
  W::TLignesRepartition page(3);
  ASSERT_TRUE(W::ConstruireLignesParProfesseur(g, page));
  // Pages of three lines: the group goes on under its heading "(suite)";
  // the next heading would stand on a page's last line: a closing line
  // takes it.
  const std::string suite = "0:" + R::TexteProfesseurRang(g.Lignes()[0].RangProfesseurSouhaite) +
                            "  (suite)|" + R::TexteTotauxLigneCumul(g.Lignes()[0]);
  EXPECT_EQ(Decrire(page), (std::vector<std::string>{dupont, "1:+/", "1:Français/6A", suite,
                                                     "1:Mathématiques/6A", "2", sans,
                                                     "1:Mathématiques/5B", "2"}));
  // The first page on the recording canvas.
  TQRVCLReport report;
  // The report is prepared from the grid while it is still folded, so the golden page covers the
  // children being put back too.
  ASSERT_TRUE(report.Preparer(FicImpRepartitionParProfesseur::PreparerLignes(report, g)));
  ComparerAuTexteDore(report.EnregistrementPage(1), "repartition-professeurs.txt");
  VerifierPdfDeListe(report);
  // With zero lines a page the build returns false and leaves the list empty, as in the print by
  // discipline.
  W::TLignesRepartition aucune(0);
  EXPECT_FALSE(W::ConstruireLignesParProfesseur(g, aucune));
  EXPECT_TRUE(aucune.Vide());
}

}  // namespace
}  // namespace zem::tests
