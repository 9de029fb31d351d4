// The explanations of the coherence checker's failures: the statement, the
// HTML detail with the names of the base escaped, the corrective actions,
// and the values that compare failures; first on failures found in small
// copies of bases, then on snapshots made by hand for each wording.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseVerificationDeTest.h"
#include "solver/coherence/WinCoherenceInterpretation.h"
#include "solver/coherence/WinVerificateur.h"

namespace zem {
namespace {

using namespace tests;

// A teacher, a class and a room whose names need escaping.
std::shared_ptr<TBaseVerification> BaseAuxNoms() {
  // Five days of eight places, at two places an hour, make a week of 40 places or 20h00, and the
  // durations expected below are worked out from that. Resource number 1 of a kind sits at index 0
  // of its list, so a case links GenreProfesseur 1 but sets limits on Professeurs[0].
  auto b = BaseVerif(5, 8);
  AjouterRessource(*b, GenreProfesseur, 1, "Dupont <Éloïse> & Cie");
  AjouterRessource(*b, GenreClasse, 1, "6e \"A\" & B");
  AjouterRessource(*b, GenreSalle, 1, "Salle <103>");
  return b;
}

// One failure to provoke and the exact texts expected from it. Faire alters a fresh base, Etape
// selects which check runs, and Genre is the kind the failure must report, also passed to the
// occupation check. Detail is the resource text followed directly by the duration text, and
// Suggestions is compared in order.
struct CasExplication {
  const char* Nom;
  std::function<void(TBaseVerification&)> Faire;
  std::uint8_t Etape;
  std::uint8_t Genre;
  const char* Enonce;
  const char* Detail;
  std::vector<std::string> Suggestions;
};

// Each case runs the real checker and then interprets the failure it leaves, so a change in the
// computed durations breaks a case just as a change of wording does.
TEST(CoherenceInterpretation, FailuresOfSmallBasesExplainedWithTheirNamesEscaped) {
  using B = TBaseVerification;
  const CasExplication cas[] = {
      {"a teacher with more courses than places",
       [](B& b) {
         // Eleven courses of 4 places need 44 places, 22h00, where the week has 40; the missing 4
         // places are the 2h00 of the last line.
         for (int i = 0; i < 11; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       },
       EtapeOccupation, GenreProfesseur,
       "Le professeur a plus de cours que de places dans la semaine.",
       "<p>Professeur : Dupont &lt;Éloïse&gt; &amp; Cie</p>"
       "<br/><p>Nombre de cours : 11</p><p>Durée à placer : 22h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">20h00</Font></p>"
       "<p>&raquo; 2h00 ne pourront pas être placées",
       {"- Diminuer la durée des cours du professeur"}},
      {"a class whose unavailabilities leave too few places",
       [](B& b) {
         // The nine blocked places leave 31 free, 15h30, yet the placeable duration is 14h00
         // because whole courses of 4 places must fit within a day: none on the first day, one in
         // the 7 places left on the second, two on each of the other three, so seven courses of
         // 2h00.
         for (int i = 0; i < 9; ++i) AjouterCoursVerif(b, 4, {{GenreClasse, 1}});
         Indisponible(b.Classes[0].Indisponibilites, {0, 1, 2, 3, 4, 5, 6, 7, 8});
       },
       EtapeOccupation, GenreClasse,
       "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours.",
       "<p>Classe : 6e &quot;A&quot; &amp; B</p>"
       "<br/><p>Nombre de cours : 9</p><p>Durée à placer : 18h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">14h00</Font></p>"
       "<p>&raquo; 4h00 ne pourront pas être placées",
       {"- Diminuer les indisponibilités de la classe", "- Diminuer la durée des cours de la classe"}},
      {"a teacher's day maximum",
       [](B& b) {
         // The limit counts places, not hours: 4 places a day over five days give the 10h00
         // expected, against six courses of 2h00. With a morning limit set as well, the statement
         // names the day maximum; a teacher with a day limit alone gets the unqualified wording,
         // as the next test shows.
         b.Professeurs[0].Limites.MaxHeuresParJour = 4;
         b.Professeurs[0].Limites.MaxHeuresMatin = 4;
         for (int i = 0; i < 6; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}});
       },
       EtapeOccupation, GenreProfesseur,
       "Les maxima horaires journée ne permettent pas le placement de tous les cours.",
       "<p>Professeur : Dupont &lt;Éloïse&gt; &amp; Cie</p>"
       "<br/><p>Nombre de cours : 6</p><p>Durée à placer : 12h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">10h00</Font></p>"
       "<p>&raquo; 2h00 ne pourront pas être placées",
       {"- Augmenter les maxima horaires du professeur",
        "- Diminuer la durée des cours du professeur"}},
      {"a room of one occurrence",
       [](B& b) {
         // A course held one week in two counts for half its length. Twenty-one courses of 1h00
         // weigh 10h30, and the 40 places of week A hold twenty of them, which weigh 10h00, so the
         // 0h30 left over is one whole course.
         for (int i = 0; i < 21; ++i) AjouterCoursVerif(b, 2, {{GenreSalle, 1}}, SemaineA, 1);
         // Each fortnight half is a single, distinct week, so the courses of SemaineA all compete
         // for the same week.
         b.SemainesA = Hebdo::Seule(1);
         b.SemainesB = Hebdo::Seule(2);
       },
       EtapeOccupation, GenreSalle, "La salle a plus de cours que de places dans la semaine.",
       "<p>Salle : Salle &lt;103&gt;</p>"
       "<br/><p>Nombre de cours : 21</p><p>Durée à placer : 10h30</p>"
       "<p>Durée plaçable : <Font Color=\"red\">10h00</Font></p>"
       "<p>&raquo; 0h30 ne pourront pas être placées",
       {"- Diminuer la durée des cours de la salle"}},
      {"a teacher and a class without common free places",
       [](B& b) {
         AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenreClasse, 1}});
         // The teacher loses the last four places of each day and the class the first four. Each
         // still has 20 free places, but they share none, so the placeable duration is 0h00 even
         // for a single course.
         for (int d = 0; d < 5; ++d) {
           Indisponible(b.Professeurs[0].Indisponibilites, {8 * d + 4, 8 * d + 5, 8 * d + 6, 8 * d + 7});
           Indisponible(b.Classes[0].Indisponibilites, {8 * d, 8 * d + 1, 8 * d + 2, 8 * d + 3});
         }
       },
       EtapeServices, GenreProfesseur,
       "Le professeur et la classe ont trop peu de disponibilités communes pour permettre le "
       "placement de tous leurs cours communs.",
       "<p>Professeur : Dupont &lt;Éloïse&gt; &amp; Cie</p><p>Classe : 6e &quot;A&quot; &amp; B</p>"
       "<br/><p>Nombre de cours : 1</p><p>Durée à placer : 2h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">0h00</Font></p>"
       "<p>&raquo; 2h00 ne pourront pas être placées",
       {"- Diminuer les indisponibilités du professeur et/ou de la classe",
        "- Diminuer la durée des cours communs du professeur et de la classe"}},
      {"a class's day maximum over a teacher's courses with it",
       [](B& b) {
         // Only the class is limited: 4 places a day give 10h00 a week for 12h00 of common
         // courses. The suggestion must therefore speak of the maxima of the class and leave the
         // teacher's out.
         b.Classes[0].Limites.MaxHeuresParJour = 4;
         for (int i = 0; i < 6; ++i) AjouterCoursVerif(b, 4, {{GenreProfesseur, 1}, {GenreClasse, 1}});
       },
       EtapeServices, GenreProfesseur,
       "Les contraintes cumulées du professeur et de la classe ne permettent pas le placement de "
       "tous leurs cours communs.",
       "<p>Professeur : Dupont &lt;Éloïse&gt; &amp; Cie</p><p>Classe : 6e &quot;A&quot; &amp; B</p>"
       "<br/><p>Nombre de cours : 6</p><p>Durée à placer : 12h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">10h00</Font></p>"
       "<p>&raquo; 2h00 ne pourront pas être placées",
       {"- Augmenter les maxima horaires de la classe",
        "- Diminuer la durée des cours communs du professeur et de la classe"}},
      {"two subjects that may not share a day",
       [](B& b) {
         // Subjects are numbered from 1, so index 0 holds an empty name. Both names carry
         // characters to escape, since subject names go into the detail like resource names.
         b.NomsMatieres = {"", "Maths & <Physique>", "Éducation \"civique\""};
         // Ten courses of 2h00 would exactly fill the week, two a day. As a day may hold one of
         // the subjects only, the five courses of one take three days and leave two days, or four
         // courses, to the other: nine courses placed, 18h00 out of 20h00.
         for (int i = 0; i < 5; ++i) {
           CoursDeMatiere(b, 4, 1);
           CoursDeMatiere(b, 4, 2);
         }
         ContrainteMatieres(b, 1, 2, 1);
       },
       EtapeMatieres, GenreClasse,
       "Les contraintes de la classe ne permettent pas le placement de tous les cours.",
       "<p>Classe : 6e &quot;A&quot; &amp; B</p>"
       "<p>Matières : Maths &amp; &lt;Physique&gt;, Éducation &quot;civique&quot;</p>"
       "<br/><p>Nombre de cours : 10</p><p>Durée à placer : 20h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">18h00</Font></p>"
       "<p>&raquo; 2h00 ne pourront pas être placées",
       {"- Rendre les contraintes matières moins contraignantes ",
        "- Diminuer la durée des cours "}},
      {"two subjects apart with a teacher free only one afternoon",
       [](B& b) {
         b.NomsMatieres = {"", "Maths & <Physique>", "Éducation \"civique\""};
         // Leaves the teacher places 4 to 7 of the first day. Those four places could hold both
         // courses of 2 places, so it is the subject constraint that keeps the second one out.
         for (int place = 0; place < 40; ++place)
           if (place < 4 || place >= 8) b.Professeurs[0].Indisponibilites.push_back({place, place, Hebdo::Annee, true});
         for (const std::uint32_t m : {1u, 2u}) {
           TCoursVerif& c = CoursDeMatiere(b, 2, m);
           // The link to the teacher is added on the course returned, and it is what brings the
           // teacher into the failure: the statement speaks of crossed constraints and the detail
           // names him after the class.
           c.Liens.push_back({GenreProfesseur, 1, Hebdo::Annee, 1});
         }
         ContrainteMatieres(b, 1, 2, 0);
       },
       EtapeMatieres, GenreClasse,
       "Les contraintes croisées de la classe et du professeur ne permettent pas le placement de "
       "tous les cours.",
       "<p>Classe : 6e &quot;A&quot; &amp; B</p><p>Professeur : Dupont &lt;Éloïse&gt; &amp; Cie</p>"
       "<p>Matières : Maths &amp; &lt;Physique&gt;, Éducation &quot;civique&quot;</p>"
       "<br/><p>Nombre de cours : 2</p><p>Durée à placer : 2h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">1h00</Font></p>"
       "<p>&raquo; 1h00 ne pourra pas être placée",
       {"- Rendre les contraintes matières moins contraignantes ",
        "- Diminuer les indisponibilités ", "- Diminuer la durée des cours "}},
      {"a subject whose two teachers are unavailable on the same days",
       [](B& b) {
         b.NomsMatieres = {"", "Maths & <Physique>"};
         AjouterRessource(b, GenreProfesseur, 2, "Martin");
         // Both teachers keep just the eight places of the first day, so their unavailabilities
         // coincide.
         for (std::size_t p = 0; p < 2; ++p)
           for (int place = 8; place < 40; ++place)
             b.Professeurs[p].Indisponibilites.push_back({place, place, Hebdo::Annee, true});
         // Two courses go to the first teacher and one to the second. With more than one teacher
         // involved, the statement speaks of unavailabilities common to the teachers, and the
         // detail names none of them.
         for (const std::uint32_t p : {1u, 1u, 2u}) {
           TCoursVerif& c = CoursDeMatiere(b, 2, 1);
           c.Liens.push_back({GenreProfesseur, p, Hebdo::Annee, 1});
         }
         // The subject is constrained against itself. The three courses need 6 of the 8 free
         // places, so without this constraint they would fit; with it, 2h00 of the 3h00 can be
         // placed.
         ContrainteMatieres(b, 1, 1, 4, 2);
       },
       EtapeMatieres, GenreClasse,
       "Les contraintes de la classe et les indisponibilités communes aux professeurs ne "
       "permettent pas le placement de tous les cours.",
       "<p>Classe : 6e &quot;A&quot; &amp; B</p><p>Matières : Maths &amp; &lt;Physique&gt;</p>"
       "<br/><p>Nombre de cours : 3</p><p>Durée à placer : 3h00</p>"
       "<p>Durée plaçable : <Font Color=\"red\">2h00</Font></p>"
       "<p>&raquo; 1h00 ne pourra pas être placée",
       {"- Rendre les contraintes matières moins contraignantes ",
        "- Diminuer les indisponibilités ", "- Diminuer la durée des cours "}},
      {"a course crossing the breaks",
       [](B& b) {
         // The breaks cut the eight places of a day into stretches of 2, 4 and 2. A course of 5
         // places is longer than the longest stretch, so it crosses a break wherever it starts.
         b.RecreationMatin = 2;
         b.RecreationApresMidi = 6;
         TCoursVerif& c = AjouterCoursVerif(b, 5, {{GenreProfesseur, 1}, {GenreClasse, 1}});
         c.AvecInterClasse = true;
       },
       EtapeCours, GenreCoursVerif, "Le cours ne peut pas être placé du fait des récréations.",
       "<p>Cours : simple, 2h30 : Dupont &lt;Éloïse&gt; &amp; Cie, 6e &quot;A&quot; &amp; B</p>"
       "<p>Durée à placer : 2h30</p>",
       {"- Permettre au cours de ne pas respecter les récréations", "- Diminuer la durée du cours",
        "- Scinder le cours en plusieurs cours"}},
      {"a fortnight course of two teachers in unavailable places",
       [](B& b) {
         AjouterRessource(b, GenreProfesseur, 2, "Martin");
         b.SemainesA = Hebdo::Seule(1);
         b.SemainesB = Hebdo::Seule(2);
         // The course lasts 3 places, 1h30, and is held one week in two, so the detail shows both
         // figures: 1h30 in its description and 0h45 as the duration to place.
         TCoursVerif& c =
             AjouterCoursVerif(b, 3, {{GenreProfesseur, 1}, {GenreProfesseur, 2}}, SemaineB, 2);
         c.LibelleSemaine = "S2";
         // Only the second teacher is blocked. Places 0, 2 to 3 and 5 to 6 stay free each day, so
         // no free run reaches the 3 places the course needs.
         for (int d = 0; d < 5; ++d)
           Indisponible(b.Professeurs[1].Indisponibilites, {8 * d + 1, 8 * d + 4, 8 * d + 7});
       },
       EtapeCours, GenreCoursVerif,
       "Le cours ne peut pas être placé du fait des indisponibilités du cours et/ou des ressources.",
       "<p>Cours : complexe, 1h30, S2 : Dupont &lt;Éloïse&gt; &amp; Cie, Martin</p>"
       "<p>Durée à placer : 0h45</p>",
       {"- Diminuer les indisponibilités du cours ou de ses ressources",
        "- Diminuer la durée du cours", "- Scinder le cours en plusieurs cours"}},
  };
  for (const CasExplication& c : cas) {
    // A new base for each case, because Faire adds courses, limits and unavailabilities that would
    // otherwise add up from one case to the next.
    auto b = BaseAuxNoms();
    c.Faire(*b);
    TVerificateurAcces acces(b);
    // Any step other than the three named falls to the occupation check. The course is given by
    // its index, 0, while the other checks take a resource number, 1.
    const bool coherent = c.Etape == EtapeCours       ? acces.VerifierCours(0)
                          : c.Etape == EtapeServices ? acces.VerifierServices(1)
                          : c.Etape == EtapeMatieres ? acces.VerifierMatieres(1)
                                                     : acces.VerifierOccupation(c.Genre, 1);
    ASSERT_FALSE(coherent) << c.Nom;
    // The failure is handed over by the checker and then belongs to the interpretation, which also
    // receives the base, where the names are found.
    std::unique_ptr<TInterpretationEchec> i = TInterpretationEchec::Interpreter(acces.CederEchec(), b);
    ASSERT_NE(i, nullptr) << c.Nom;
    EXPECT_EQ(i->Echec().GenreRessource, c.Genre) << c.Nom;
    std::string enonce, ressources, durees;
    i->Enonce(enonce);
    i->DetailRessources(ressources);
    i->DetailDurees(durees);
    // Starts with a stale line, so the comparison below fails if Suggestions appends to the list
    // instead of replacing its content.
    std::vector<std::string> suggestions{"left from before"};
    i->Suggestions(suggestions);
    EXPECT_EQ(enonce, c.Enonce) << c.Nom;
    EXPECT_EQ(ressources + durees, c.Detail) << c.Nom;
    EXPECT_EQ(suggestions, c.Suggestions) << c.Nom;
  }
}

// A snapshot as a step leaves it.
std::unique_ptr<TVerificateurEchecAcces> Instantane(std::uint8_t etape, std::uint8_t genre,
                                                    TRegles regles, std::uint32_t ressource = 1) {
  // Durations, courses and associated resources keep their default values; a test that needs them
  // sets them before handing the snapshot over.
  auto e = std::make_unique<TVerificateurEchecAcces>();
  e->Etape = etape;
  e->GenreRessource = genre;
  e->ReglesPrincipales = regles;
  e->Ressource = ressource;
  // Worked out from the rules rather than passed in, so that a snapshot cannot hold categories
  // that disagree with its rules.
  e->Categories = Regles::Categories(regles);
  return e;
}

TEST(CoherenceInterpretation, TheWordingOfEachCombinationOfRules) {
  auto b = BaseAuxNoms();
  // The first teacher has a day maximum alone, the second has day, morning and afternoon maxima.
  // This separates the wordings: rule 4 on the first gives plain "maxima horaires", while rules 4
  // and 5 on the second give "journée et matin".
  b->Professeurs[0].Limites.MaxHeuresParJour = 6;
  AjouterRessource(*b, GenreProfesseur, 2, "Seule");
  b->Professeurs[1].Limites.MaxHeuresParJour = 6;
  b->Professeurs[1].Limites.MaxHeuresMatin = 4;
  b->Professeurs[1].Limites.MaxHeuresApresMidi = 4;
  // Rule 47 shapes the statement when it stands alone; beside rule 4 or 44 the statement speaks of
  // the maxima or the unavailabilities instead. Associees matters too: at step 5 the same rule 15
  // gives the constraints of the class with an empty list, and the crossed constraints with one
  // teacher.
  const struct {
    std::uint8_t Etape, Genre;
    TRegles Regles;
    std::uint32_t Ressource;
    std::vector<std::uint32_t> Associees;
    const char* Enonce;
  } cas[] = {
      {1, GenreProfesseur, Rg({47}), 1, {}, "Le professeur a plus de cours que de places dans la semaine."},
      {1, GenreClasse, Rg({44, 47}), 1, {3, 4},
       "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours au vu "
       "des indisponibilités communes à tous les professeurs."},
      {1, GenreProfesseur, Rg({4, 47}), 1, {}, "Les maxima horaires ne permettent pas le placement de tous les cours."},
      {1, GenreProfesseur, Rg({4, 5, 47}), 2, {},
       "Les maxima horaires journée et matin ne permettent pas le placement de tous les cours."},
      {1, GenreProfesseur, Rg({5, 6}), 2, {},
       "Les maxima horaires matin et après-midi ne permettent pas le placement de tous les cours."},
      {1, GenreProfesseur, Rg({4, 33, 44}), 1, {},
       "La combinaison des maxima horaires, des poids pédagogiques et des indisponibilités ne "
       "permet pas le placement de tous les cours."},
      {1, GenreProfesseur, Rg({12, 13}), 1, {},
       "La combinaison des plages libres garanties et des 1/2 journées de travail ne permet pas "
       "le placement de tous les cours."},
      {1, GenreClasse, Rg({13, 44}), 1, {3, 4},
       "La combinaison des 1/2 journées de travail et des indisponibilités (en comptant les "
       "indisponibilités communes à tous les professeurs) ne permet pas le placement de tous les cours."},
      {4, GenreCoursVerif, Rg({20, 44}), 1, {},
       "Le cours ne peut pas être placé du fait des récréations, des indisponibilités du cours "
       "et/ou des ressources."},
      {4, GenreCoursVerif, Rg({49}), 1, {}, "Le cours ne peut pas être placé."},
      {4, GenreCoursVerif, Rg({40}), 1, {}, "Le cours ne peut pas être placé du fait de la demi-pension."},
      {2, GenreProfesseur, Rg({44, 47}), 1, {1},
       "Le professeur et la classe ont trop peu de disponibilités communes pour permettre le "
       "placement de tous leurs cours communs."},
      {2, GenreProfesseur, Rg({47}), 1, {1},
       "Le professeur et la classe ont plus de cours communs que de places dans la semaine."},
      {2, GenreProfesseur, Rg({4}), 1, {1},
       "Les contraintes cumulées du professeur et de la classe ne permettent pas le placement de "
       "tous leurs cours communs."},
      {5, GenreClasse, Rg({15}), 1, {}, "Les contraintes de la classe ne permettent pas le placement de tous les cours."},
      {5, GenreClasse, Rg({15}), 1, {1},
       "Les contraintes croisées de la classe et du professeur ne permettent pas le placement de "
       "tous les cours."},
  };
  for (const auto& c : cas) {
    // Built anew for each case, since the interpretation takes ownership of the snapshot; the base
    // is shared by all the cases.
    auto e = Instantane(c.Etape, c.Genre, c.Regles, c.Ressource);
    e->RessourcesAssociees = c.Associees;
    // The associated numbers mean nothing without their kind: classes for step 2, where a teacher
    // is paired with a class, and teachers elsewhere, as in the class cases that speak of "tous
    // les professeurs".
    e->GenreAssocie = c.Etape == 2 ? GenreClasse : GenreProfesseur;
    auto i = TInterpretationEchec::Interpreter(std::move(e), b);
    ASSERT_NE(i, nullptr) << c.Enonce;
    std::string enonce;
    i->Enonce(enonce);
    EXPECT_EQ(enonce, c.Enonce);
  }
  // No rules, or a step it does not know: nothing to explain.
  EXPECT_EQ(TInterpretationEchec::Interpreter(Instantane(1, GenreProfesseur, 0), b), nullptr);
  // The rule is one that step 1 explains, so the null result here comes from the step alone.
  EXPECT_EQ(TInterpretationEchec::Interpreter(Instantane(9, GenreProfesseur, Rg({47})), b), nullptr);
  // A null snapshot is accepted and gives a null interpretation, so callers must test the result
  // before using it.
  EXPECT_EQ(TInterpretationEchec::Interpreter(nullptr, b), nullptr);
}

TEST(CoherenceInterpretation, TheCrossedSuggestionsNameWhoseLimitsCanMove) {
  auto b = BaseAuxNoms();
  // Each side gets one kind of limit, a day maximum for the teacher and a maximum of mornings for
  // the class, so each suggestion about limits must name one side and not the other.
  b->Professeurs[0].Limites.MaxHeuresParJour = 6;
  b->Classes[0].Limites.MaxMatinsTravailles = 4;
  auto e = Instantane(2, GenreProfesseur, Rg({4, 13, 44}));
  e->GenreAssocie = GenreClasse;
  e->RessourcesAssociees = {1};
  auto i = TInterpretationEchec::Interpreter(std::move(e), b);
  std::vector<std::string> lignes;
  i->Suggestions(lignes);
  // The order is part of what is checked: unavailabilities, maxima, half-days, then the duration
  // of the courses. The unavailabilities are put to both sides with "et/ou", although this test
  // gives neither of them any.
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "- Diminuer les indisponibilités du professeur et/ou de la classe",
                        "- Augmenter les maxima horaires du professeur",
                        "- Augmenter les demi-journées de travail autorisées de la classe",
                        "- Diminuer la durée des cours communs du professeur et de la classe",
                    }));
  std::string detail;
  i->DetailRessources(detail);
  EXPECT_EQ(detail,
            "<p>Professeur : Dupont &lt;Éloïse&gt; &amp; Cie</p><p>Classe : 6e &quot;A&quot; &amp; B</p>");
}

TEST(CoherenceInterpretation, TheDurationNotPlacedAgreesWithItsHours) {
  auto b = BaseAuxNoms();  // 2 places an hour: 4 halves of a place make an hour
  // The singular is for exactly one hour: 4 halves give "1h00 ne pourra", while 2 halves, less
  // than an hour, already take the plural. The 40 halves give "10h00", which also starts with a 1
  // but must stay plural.
  const struct {
    std::int32_t NonPlacee;
    const char* Fin;
  } cas[] = {
      {4, "1h00 ne pourra pas être placée"},
      {2, "0h30 ne pourront pas être placées"},
      {40, "10h00 ne pourront pas être placées"},
      {12, "3h00 ne pourront pas être placées"},
  };
  for (const auto& c : cas) {
    auto e = Instantane(1, GenreProfesseur, Rg({47}));
    // In halves of a place, 80 is 40 places or 20h00, so each duration not placed stays below the
    // total.
    e->DureeAPlacer = 80;
    e->DureeNonPlacee = c.NonPlacee;
    // The number of courses in the text is the size of this list, hence the 2 expected below.
    e->Cours = {1, 2};
    auto i = TInterpretationEchec::Interpreter(std::move(e), b);
    std::string texte;
    i->DetailDurees(texte);
    // The marker is 8 characters long, so this keeps all that follows its last occurrence.
    // Comparing to the end of the text checks the duration and the agreement of the verb together.
    EXPECT_EQ(texte.substr(texte.rfind("&raquo; ") + 8), c.Fin);
    EXPECT_NE(texte.find("<p>Nombre de cours : 2</p>"), std::string::npos);
  }
}

TEST(CoherenceInterpretation, FingerprintsAndNormalisedRulesCompareFailures) {
  const char* neuf = "123456789";
  // 0xCBF43926 is the well-known check value of the standard CRC-32 for these nine digits. The
  // length of 9 leaves out the terminating zero, which would change the result.
  EXPECT_EQ(WinCoherenceInterpretation::Crc32(reinterpret_cast<const std::uint8_t*>(neuf), 9),
            0xCBF43926u);
  auto a = Instantane(1, GenreProfesseur, Rg({4, 47}));
  auto b = Instantane(1, GenreProfesseur, Rg({4, 47}));
  // The duration and the courses now differ while step, kind, resource and rules are the same, and
  // the fingerprints must still match: the same failure is recognised after its courses change.
  b->DureeAPlacer = 20;
  b->Cours = {4, 5};
  EXPECT_EQ(TInterpretationEchec::EmpreinteEchec(*a), TInterpretationEchec::EmpreinteEchec(*b));
  // Another resource makes it another failure, even with the same step and rules.
  b->Ressource = 2;
  EXPECT_NE(TInterpretationEchec::EmpreinteEchec(*a), TInterpretationEchec::EmpreinteEchec(*b));
  auto base = BaseAuxNoms();
  // Normalising widens some rules to their family so that close failures compare equal: rule 4
  // becomes the whole family of maxima, rule 44 the unavailabilities and rule 15 at step 5 the
  // subjects. Rule 12 has no wider group here and comes back unchanged.
  const struct {
    std::uint8_t Etape;
    TRegles Regles, Normalisees;
  } cas[] = {
      {5, Rg({15}), Regles::Matieres},
      {1, Rg({4, 44}), Regles::FamilleMaxima | Regles::Indisponibilites},
      {1, Rg({33, 47}), Regles::Poids | Regles::Simple},
      {1, Rg({12}), Rg({12})},
  };
  for (const auto& c : cas) {
    auto i = TInterpretationEchec::Interpreter(Instantane(c.Etape, GenreClasse, c.Regles), base);
    EXPECT_EQ(i->ReglesNormalisees(), c.Normalisees) << c.Regles;
  }
}

}  // namespace
}  // namespace zem
