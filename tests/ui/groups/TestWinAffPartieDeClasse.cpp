// Restoring the links between the parts of a class, with students managed
// or not, the pairs a group or a course keeps apart and their report, and
// the labels of parts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Garde.h"
#include "model/CoursDeLEcoleDeTest.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/groups/WinAffPartieDeClasse.h"

namespace zem::tests {
namespace {
namespace liens_parties {

namespace P = WinAffPartieDeClasse;
namespace L = WinRelationPartiesDeClasse;
// These kind codes travel with a resource number: a selection entry such as {KClasse, e_.c6A}
// stands for the whole class, {KPartie, e_.g1} for that part alone.
constexpr std::uint8_t KClasse = 2, KPartie = 3;
using Paire = std::pair<std::uint32_t, std::uint32_t>;

// The fixture gives the tests one way to read the link table and a few ways to upset it. The link
// between two parts is removed with SansLien, and a reason to keep them apart comes from
// DansSoutien or CoursCommun.
class LiensDesParties : public CoursDeLEcoleDeTest {
 public:
  // The links, each once (first part below the second), with their flag.
  static std::vector<std::pair<Paire, bool>> Liens() {
    std::vector<std::pair<Paire, bool>> v;
    // A link is expected under both orders of its parts, so keeping the records with Partie1 below
    // Partie2 counts it once. Returning false lets the walk go on to the next record.
    L::ParcourirRelationsPartiesDeClasse(0, [&] {
      const TRelationPartiesDeClasse& r = *L::Unite().Tampon();
      if (r.Partie1 < r.Partie2) v.push_back({{r.Partie1, r.Partie2}, r.Obligatoire});
      return false;
    });
    // Sorted because the expected lists are compared element by element, and the order of the walk
    // must not matter.
    std::sort(v.begin(), v.end());
    return v;
  }
  // std::minmax returns references to its arguments, here the two parameters. They are copied into
  // the Paire before the function returns, so the result holds its own numbers.
  static Paire P2(std::uint32_t a, std::uint32_t b) { return std::minmax(a, b); }
  std::vector<std::uint32_t> PartiesDe6A() {
    bool classes = false;
    return P::PartiesDesRessources({{KClasse, e_.c6A}}, classes);
  }
  void SansLien(std::uint32_t a, std::uint32_t b) { L::SupprimerRelationsPartiesDeClasse(a, b); }
  void DansSoutien(std::uint32_t partie) {
    // ASSERT_TRUE leaves this helper only: after a failure here the calling test still runs on,
    // with the failure recorded. The group already holds G1, so adding a part makes the group
    // unite that part with G1.
    ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e_.soutien, partie,
                                                                           KPartie));
  }
  // One course linked to both parts is what makes them clash. Its number is returned for tests
  // that later look at its extraction flag.
  std::uint32_t CoursCommun(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t c = NouveauCours();
    Lier(c, a, KPartie);
    Lier(c, b, KPartie);
    return c;
  }
  using SurEcoleDeTest::e_;
};

// The part numbers exist only once a fixture has built its school, while the table of cases is
// built before that. Preparation and expected links are therefore functions that receive the
// fixture.
struct CasRetablir {
  const char* nom;
  bool elevesGeres;
  std::function<void(LiensDesParties&)> preparer;
  // The links after, as (pair, compulsory) of named parts; the result of
  // the report.
  std::function<std::vector<std::pair<Paire, bool>>(LiensDesParties&)> liens;
  // A sum of two bits: 1 when a group keeps a pair apart, 2 when a course does, so 3 means both. 0
  // means that no pair is reported.
  int resultat;
};

class RetablirLiens : public LiensDesParties, public ::testing::WithParamInterface<CasRetablir> {};

using F = LiensDesParties;

// The four links the school makes between Langues and Demi, not compulsory.
std::vector<std::pair<Paire, bool>> Croises(F& f, bool sauf = false) {
  // Crosses the parts of one partition with those of the other: anglais and allemand with G1 and
  // G2. With sauf, the pair anglais and G1 is left out and three links remain.
  std::vector<std::pair<Paire, bool>> v;
  for (const std::uint32_t a : {f.e_.anglais, f.e_.allemand})
    for (const std::uint32_t b : {f.e_.g1, f.e_.g2})
      if (!(sauf && a == f.e_.anglais && b == f.e_.g1)) v.push_back({F::P2(a, b), false});
  std::sort(v.begin(), v.end());
  return v;
}

const CasRetablir casRetablir[] = {
    {"every link already there", false, [](F&) {}, [](F& f) { return Croises(f); }, 0},
    {"the missing links made again",
     false,
     [](F& f) {
       // Removes the four links, so the expected list can only come from links made anew, with the
       // compulsory flag off.
       for (const auto& [p, o] : Croises(f)) f.SansLien(p.first, p.second);
     },
     [](F& f) { return Croises(f); }, 0},
    {"a link within a partition deleted", false,
     [](F& f) { L::CreerRelationsPartiesDeClasse(f.e_.anglais, f.e_.allemand, false); },
     [](F& f) { return Croises(f); }, 0},
    {"a group keeps two parts apart", false,
     [](F& f) {
       // The link has to go first, since the case is about a link that is not made again. Only
       // anglais and G1 are kept apart: anglais and G2 stay linked, as Croises(f, true) expects.
       f.SansLien(f.e_.anglais, f.e_.g1);
       f.DansSoutien(f.e_.anglais);
     },
     [](F& f) { return Croises(f, true); }, 1},
    {"a course keeps two parts apart", false,
     [](F& f) {
       f.SansLien(f.e_.anglais, f.e_.g1);
       f.CoursCommun(f.e_.anglais, f.e_.g1);
     },
     [](F& f) { return Croises(f, true); }, 2},
    {"a group and a course keep two parts apart", false,
     [](F& f) {
       // Both reasons bear on the same pair, so the report gives 1 + 2 = 3 rather than two
       // separate results.
       f.SansLien(f.e_.anglais, f.e_.g1);
       f.DansSoutien(f.e_.anglais);
       f.CoursCommun(f.e_.anglais, f.e_.g1);
     },
     [](F& f) { return Croises(f, true); }, 3},
    {"students managed: only the compulsory links stay", true,
     [](F& f) { L::ModifierObligatoireRelationsPartiesDeClasse(f.e_.anglais, f.e_.g1, true); },
     [](F& f) {
       // Of the four links of the school, the one made compulsory survives with its flag, and the
       // other three are removed.
       return std::vector<std::pair<Paire, bool>>{{F::P2(f.e_.anglais, f.e_.g1), true}};
     },
     0},
    {"students managed: a missing link is not made", true,
     [](F& f) { f.SansLien(f.e_.anglais, f.e_.g1); },
     [](F&) { return std::vector<std::pair<Paire, bool>>{}; }, 0},
};

TEST_P(RetablirLiens, OnTheClass6A) {
  const CasRetablir& c = GetParam();
  c.preparer(*this);
  // The call repairs the links and returns the pairs it had to leave apart; the report is then
  // built from that list alone. Whether students are managed is passed in, not set in the
  // preferences.
  const std::vector<P::TPaireNonRetablie> paires = P::RetablirLiens(PartiesDe6A(), c.elevesGeres);
  EXPECT_EQ(Liens(), c.liens(*this));
  const P::TRapportLiens rapport = P::RapportLiensNonRetablis(paires);
  EXPECT_EQ(rapport.Resultat, c.resultat);
  // Result 0 has a fixed text and no pair to name, so the checks below, which index their tables
  // by a non-zero result, do not apply.
  if (c.resultat == 0) {
    EXPECT_EQ(rapport.Texte, "Tous les liens ont été rétablis.");
    return;
  }
  // Each pair is found from both of its parts, and told once.
  for (const P::TPaireNonRetablie& p : paires)
    EXPECT_EQ(P2(p.Partie1, p.Partie2), P2(e_.anglais, e_.g1));
  const std::string anglais = WinPartieDeClasse::LibellePartieDeClasse(e_.anglais, 2);
  const std::string g1 = WinPartieDeClasse::LibellePartieDeClasse(e_.g1, 2);
  // With a single pair the reason is followed by a colon and an indented line naming both parts,
  // anglais first, although the pair is found from either side.
  const std::string pairesTexte = " :\n\t" + anglais + " et " + g1;
  // Indexed by the result, like the check box captions below; entry 0 only fills the place, as
  // that case has already returned.
  const char* const motifs[] = {"", "Les parties qu'un groupe réunit restent sans lien",
                                "Les parties qui ont un cours en commun restent sans lien",
                                "Les parties qu'un groupe réunit ou qui ont un cours en commun "
                                "restent sans lien"};
  const char* const cases[] = {"", "Extraire ces groupes", "Extraire ces cours",
                               "Extraire ces groupes et ces cours"};
  EXPECT_EQ(rapport.Texte, std::string("Les liens possibles ont été rétablis.\n") +
                               motifs[c.resultat] + pairesTexte);
  EXPECT_EQ(rapport.CaseACocher, cases[c.resultat]);
  // The result is read bit by bit. For 2, the groups must be empty and one course is found; for 3,
  // there are groups and one course, counted once though the pair is seen from both sides.
  EXPECT_EQ(P::GroupesDesPaires(paires).empty(), (c.resultat & 1) == 0);
  EXPECT_EQ(P::CoursDesPaires(paires).size(), (c.resultat & 2) ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cas, RetablirLiens, ::testing::ValuesIn(casRetablir),
                         [](const ::testing::TestParamInfo<CasRetablir>& i) {
                           std::string n;
                           // Google Test accepts only letters, digits and underscores in these
                           // names, and they must differ from one another. Spaces and colons
                           // become underscores, so two cases must not differ by punctuation
                           // alone.
                           for (const char ch : std::string(i.param.nom))
                             n += (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ? ch : '_';
                           return n;
                         });

// Six pairs or more are not listed one by one.
TEST_F(LiensDesParties, SixPairsOrMoreAreNotListed) {
  std::vector<P::TPaireNonRetablie> paires;
  // Pairs (1, 101) to (6, 106), with 7 as the common course and 0 for no group, which is why the
  // text gives only the course reason.
  for (std::uint32_t i = 1; i <= 6; ++i) paires.push_back({i, 100 + i, 7, 0});
  const P::TRapportLiens six = P::RapportLiensNonRetablis(paires);
  EXPECT_EQ(six.Texte,
            "Les liens possibles ont été rétablis.\n"
            "Les parties qui ont un cours en commun restent sans lien.\n");
  // Five pairs are left. The entry added next is (1, 101) reversed, so six entries make five
  // distinct pairs and the list is shown again.
  paires.pop_back();
  // The same pair seen from both sides counts once.
  paires.push_back({101, 1, 7, 0});
  EXPECT_NE(P::RapportLiensNonRetablis(paires).Texte.find(" :\n\t"), std::string::npos);
}

TEST_F(LiensDesParties, ClassesGiveAllTheirPartsAndAPartItself) {
  // Starts at the opposite of the expected value, so the check proves that the call writes the
  // flag even when no class is given.
  bool classes = true;
  EXPECT_EQ(P::PartiesDesRessources({{KPartie, e_.g2}, {KPartie, e_.anglais}}, classes),
            (std::vector<std::uint32_t>{std::min(e_.anglais, e_.g2), std::max(e_.anglais, e_.g2)}));
  EXPECT_FALSE(classes);
  std::vector<std::uint32_t> toutes{e_.anglais, e_.allemand, e_.g1, e_.g2};
  std::sort(toutes.begin(), toutes.end());
  // G1 comes both from 6A and by itself but appears once, and 5B adds no part. The result is in
  // number order, whatever the order of the selection.
  EXPECT_EQ(P::PartiesDesRessources({{KClasse, e_.c6A}, {KPartie, e_.g1}, {KClasse, e_.c5B}},
                                    classes),
            toutes);
  EXPECT_TRUE(classes);
  EXPECT_EQ(P::QuestionRetirerEleves(true),
            "Retirer les élèves de toutes les parties des classes sélectionnées ?");
  EXPECT_EQ(P::QuestionRetirerEleves(false), "Retirer les élèves des parties sélectionnées ?");
}

TEST_F(LiensDesParties, APartIsLabelledByTheUsersChoice) {
  struct Cas {
    std::uint8_t preference;
    bool indente, dansLaClasse;
    int mode;
  };
  // Preference 1 gives mode 1 within the class and 3 outside it; preference 2 gives 0 and 2. The
  // other values tried, 0 and 7, give mode 0. Indenting only puts six spaces in front.
  const Cas cas[] = {{1, false, true, 1}, {1, false, false, 3}, {2, false, true, 0},
                     {2, true, false, 2}, {0, true, false, 0}, {7, false, true, 0}};
  for (const Cas& c : cas) {
    // The cast is needed because a std::uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << int(c.preference) << c.indente << c.dansLaClasse);
    EXPECT_EQ(P::LibellePartie(e_.anglais, c.preference, c.indente, c.dansLaClasse),
              (c.indente ? std::string(6, ' ') : std::string()) +
                  WinPartieDeClasse::LibellePartieDeClasse(e_.anglais, c.mode));
  }
}

// The command on 6A selected in the classes list: the pair a group and a
// course keep apart is reported, and the answer extracts the groups, the
// courses, both or nothing, taking every other group or course out of its
// extraction only for what it extracts.
TEST_F(LiensDesParties, TheCommandExtractsWhatTheAnswerAsks) {
  SansLien(e_.anglais, e_.g1);
  DansSoutien(e_.anglais);
  const std::uint32_t commun = CoursCommun(e_.anglais, e_.g1);
  // This second course belongs to the class but is not common to the two parts, so it shows
  // whether the other courses are taken out of the extraction.
  const std::uint32_t autreCours = NouveauCours();
  Lier(autreCours, e_.c6A, KClasse);
  // The classes list's elements are classes.
  TGarde<decltype(TypeInfosListe::ElementVersRessource)> elements(
      WinAffichage::InfosListe(3).ElementVersRessource,
      [](std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre) {
        numero = element;
        genre = KClasse;
        return true;
      });
  TListeNumeros& selection = WinAffichage::InfosListe(3).Selection;
  Traces::InsererTrie(e_.c6A, selection);
  const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
  // The answer uses the same bits as the result: 1 extracts the groups, 2 the courses. Each round
  // first marks groups and courses as extracted again, otherwise the flags cleared by one answer
  // would spoil the next.
  for (const int reponse : {0, 1, 2, 3}) {
    SCOPED_TRACE(reponse);
    WinGroupe::ParcourirGroupes(0, [] {
      P::ModifierEstExtraitGroupe(WinGroupe::Unite().NumeroCourant(), true);
      return false;
    });
    WinExtra::DefinirExtractionTousCours(true);
    reponses_.ReponseParDefaut(mrYes);
    // -1 is no possible result, so the later check for 3 also proves that the question was asked.
    // It stays 3 in each round, as extracting does not remove what keeps the pair apart.
    int rapporte = -1;
    EXPECT_EQ(P::RetablirLiensEntreParties([&](const P::TRapportLiens& r) {
                rapporte = r.Resultat;
                return reponse;
              }),
              reponse);
    EXPECT_EQ(rapporte, 3);
    WinGroupe::ParcourirGroupes(0, [&] {
      const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
      // The default group is left out because its flag cannot be set by the reset above.
      if (g != defaut) {
        EXPECT_EQ(WinGroupe::Unite().Tampon()->EstExtrait, (reponse & 1) == 0 || g == e_.soutien)
            << WinGroupe::Unite().Tampon()->Nom.str();
      }
      return false;
    });
    for (const std::uint32_t c : {commun, autreCours})
      EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::EstExtrait), (reponse & 2) == 0 || c == commun)
          << c;
  }
  // The selection belongs to the shared list of the display, not to this test, so it is emptied
  // for the tests that follow.
  Traces::ViderListe(selection);
}

TEST_F(LiensDesParties, TheDefaultGroupIsNeverExtractedByHand) {
  EXPECT_TRUE(P::ModifierEstExtraitGroupe(e_.soutien, true));
  EXPECT_TRUE(WinGroupe::Unite().Valeur(e_.soutien, &TGroupe::EstExtrait));
  EXPECT_TRUE(P::ModifierEstExtraitGroupe(e_.soutien, false));
  EXPECT_FALSE(WinGroupe::Unite().Valeur(e_.soutien, &TGroupe::EstExtrait));
  const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
  const bool avant = WinGroupe::Unite().Valeur(defaut, &TGroupe::EstExtrait);
  // Asking for the opposite of the present value makes a refusal visible: had the call gone
  // through, the flag would differ from avant.
  EXPECT_FALSE(P::ModifierEstExtraitGroupe(defaut, !avant));
  EXPECT_EQ(WinGroupe::Unite().Valeur(defaut, &TGroupe::EstExtrait), avant);
}

// The links display: the other parts of the class in name order, and what
// toggling a link cell does.
TEST_F(LiensDesParties, TogglingALinkCell) {
  EXPECT_EQ(P::AutresPartiesDeLaClasse(e_.anglais),
            (std::vector<std::uint32_t>{e_.allemand, e_.g1, e_.g2}));
  // Sets one obstacle on each of three pairs: a compulsory link here, then a group for anglais and
  // G1, and a course for allemand and G2. The links themselves are still in place.
  L::ModifierObligatoireRelationsPartiesDeClasse(e_.anglais, e_.g2, true);
  DansSoutien(e_.anglais);  // with G1
  CoursCommun(e_.allemand, e_.g2);
  using B = P::TBascule;
  struct Cas {
    const char* nom;
    std::uint32_t a, b;
    bool modifiable;
    B resultat;
    bool lienApres;
    std::size_t messages;
  };
  // The rows run in order on the same school: allemand and G1 are unlinked, then linked again, and
  // G1 and G2 are linked, then unlinked. Moving a row changes what the next one finds.
  const Cas cas[] = {
      {"a compulsory link stays", e_.anglais, e_.g2, false, B::Obligatoire, true, 0},
      {"a link not compulsory goes", e_.allemand, e_.g1, true, B::Supprime, false, 0},
      {"and comes back", e_.allemand, e_.g1, true, B::Cree, true, 0},
      {"a link within a partition is made", e_.g1, e_.g2, true, B::Cree, true, 0},
      {"and goes", e_.g1, e_.g2, true, B::Supprime, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(P::LienModifiable(c.a, c.b), c.modifiable);
    EXPECT_EQ(P::BasculerLien(c.a, c.b, true), c.resultat);
    EXPECT_EQ(L::ExisteRelationPartiesDeClasse(c.a, c.b), c.lienApres);
    // A toggle must act on both orders of the pair, since either part may be the one displayed.
    EXPECT_EQ(L::ExisteRelationPartiesDeClasse(c.b, c.a), c.lienApres);
  }
  // Refusals, told: a group holds both; a course of both.
  SansLien(e_.anglais, e_.g1);
  // Without this removal the toggle would find a link to delete and would not reach the refusal to
  // create one.
  SansLien(e_.allemand, e_.g2);
  // One answer is queued for each of the two refusal messages, which are then checked in the order
  // of the calls: group, then course.
  reponses_.Repondre(mrOk);
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(P::LienModifiable(e_.anglais, e_.g1));
  EXPECT_EQ(P::BasculerLien(e_.anglais, e_.g1, true), B::RefusGroupe);
  EXPECT_EQ(P::BasculerLien(e_.allemand, e_.g2, true), B::RefusCours);
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "Ces deux parties ne peuvent pas être liées : un groupe les réunit.",
                          "Ces deux parties ne peuvent pas être liées :\nelles ont un cours en "
                          "commun ou en même temps."}));
  EXPECT_FALSE(L::ExisteRelationPartiesDeClasse(e_.anglais, e_.g1));
  EXPECT_FALSE(L::ExisteRelationPartiesDeClasse(e_.allemand, e_.g2));
}

}  // namespace liens_parties
}  // namespace
}  // namespace zem::tests
