/*
 * Shows and edits the parameter lists of the settings window (alternations, weightings,
 * disciplines, levels, families and others) through one form driven by a table of list kinds. Each
 * kind supplies functions to read its rows, read and write its columns, create a row and judge a
 * deletion, so the form itself knows little about the records behind them. Edits go from a table
 * cell through the column's check to the table's setter; a success signals a modification, and the
 * form then reads its rows again from the base. Family pages embed a second form for sub-families,
 * linked to the family selected by a shared variable. Initialiser registers the texts and the tabs
 * whose factories build these forms.
 */
#include "calendar/FicSaisieParametresEnListe.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>

#include "calendar/FicParametre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "ui/store/ControlesFiches.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/noyau/VclDialogue.h"

namespace zem {

namespace FicSaisieParametresEnListe {
namespace {

// Keys and their French texts, added to the translations by Initialiser. The short codes from H to
// S2 are more than labels: NumerateurPourCycle compares the codes of alternations with their
// translations to choose a formula.
const Traduction::TTexte TextesFicSaisieParametresEnListe[] = {
    {"WinEtatAlternances", "Alternances"},
    {"FicParamGenerauxAlternances", "Alternances"},
    {"FicParamGenerauxStrNbSemaines", "Nombre de semaines du cycle d'alternance :"},
    {"FicParamGenerauxLeNombreSemainesSup0",
     "Le nombre de semaines du cycle d'alternance va de 1 à 52."},
    {"FicParamGenerauxActualisationDesNumerateurs",
     "Les numérateurs des alternances ont été mis à jour pour ce nombre de semaines."},
    {"FicSaisieParametresEnListeNumerateur", "Numérateur"},
    {"FicSaisieParametresEnListePeriodes", "Périodes liées"},
    {"FicSaisieParametresEnListeNumerateurRefuse",
     "Le numérateur d'une alternance est un nombre de semaines de 1 au nombre de semaines du "
     "cycle."},
    {"FicParamGenerauxH", "H"},
    {"FicParamGenerauxQ", "Q"},
    {"FicParamGenerauxQ1", "Q1"},
    {"FicParamGenerauxQ2", "Q2"},
    {"FicParamGenerauxT1", "T1"},
    {"FicParamGenerauxT2", "T2"},
    {"FicParamGenerauxT3", "T3"},
    {"FicParamGenerauxT12", "T12"},
    {"FicParamGenerauxT13", "T13"},
    {"FicParamGenerauxT23", "T23"},
    {"FicParamGenerauxS1", "S1"},
    {"FicParamGenerauxS2", "S2"},
    {"WinEtatPagePonderation", "Pondérations"},
    {"WinEtatPageDiscipline", "Disciplines"},
    {"WinEtatPageNiveau", "Niveaux"},
    {"WinEtatPageModalite", "Modalités"},
    {"WinEtatPageAbsence", "Motifs d'absence"},
    {"WinEtatLibelleCours", "Libellés des cours"},
    {"FicParametreFamillesMatieres", "Matières"},
    {"FicParametreFamillesProfesseurs", "Professeurs"},
    {"FicParametreFamillesEleves", "Élèves"},
    {"FicParamGenerauxPonderations", "Coefficients de pondération"},
    {"FicParamGenerauxDisciplines", "Disciplines"},
    {"FicParamGenerauxNiveaux", "Niveaux"},
    {"FicParamGenerauxTitreModalite", "Modalités"},
    {"FicParamGenerauxMotifsDesAbsences", "Motifs des absences"},
    {"FicParamGenerauxLibellesCours", "Libellés des cours"},
    {"FicParamGenerauxFamillesMatiere", "Familles de matières"},
    {"FicParamGenerauxFamillesProf", "Familles de professeurs"},
    {"FicParamGenerauxFamillesEleve", "Familles d'élèves"},
    {"FicSaisieParametresEnListeCoefficient", "Coefficient"},
    {"FicSaisieParametresEnListeCode", "Code"},
    {"FicSaisieParametresEnListeLibelle", "Libellé"},
    {"FicSaisieParametresEnListeNom", "Nom"},
    {"FicSaisieParametresEnListeCreer", "Créer"},
    {"FicSaisieParametresEnListeSupprimer", "Supprimer"},
    {"FicSaisieParametresEnListeRefus",
     "Cette valeur n'a pas pu être enregistrée : elle est vide, déjà prise ou ne convient pas."},
    {"FicSaisieParametresEnListePonderationRefusee",
     "Un coefficient est un nombre plus grand que 0, avec au plus 3 décimales (par exemple "
     "1,5)."},
    {"FicSaisieParametresEnListeSuppressionRefusee", "Cet élément ne peut pas être supprimé."},
    {"FicSaisieParametresEnListeConfirmerSuppression", "Voulez-vous supprimer cet élément ?"},
    {"WinAbsenceSuppressionImpossibleParDefaut",
     "Ce motif d'absence est un motif par défaut : il ne peut pas être supprimé."},
    {"WinAbsenceSuppressionImpossible",
     "Ce motif d'absence est donné à des absences : il ne peut pas être supprimé."},
    {"WinAbsenceConfirmerSuppression", "Voulez-vous supprimer ce motif d'absence ?"},
    {"WinLibelleCoursSuppressionImpossibleParDefaut",
     "Ce libellé est un libellé par défaut : il ne peut pas être supprimé."},
    {"WinlibelleCoursSupprImpModUtilise",
     "Ce libellé est porté par des cours : il ne peut pas être supprimé."},
    {"WinLibelleCoursConfirmerSuppression", "Voulez-vous supprimer ce libellé de cours ?"},
    {"FicParamGenerauxSupprimerDisciplines",
     "Voulez-vous supprimer les disciplines qui ne sont utilisées par aucun cours ni aucune "
     "ressource ?"},
    {"FicPrAppSupprimerLesDisciplinesInutilisees", "Supprimer les disciplines inutilisées ("},
    {"FicPrAppenrouge", " en rouge)"},
    {"FicSaisieParametresEnListeSousFamilles", "Sous-familles"},
    {"FicParametreGenerauxSuppressionSousFamille", "Voulez-vous supprimer cette sous-famille ?"},
    {"FicParametreGenerauxRefSousFamParRelation",
     "Cette sous-famille est attribuée : ses attributions seront supprimées avec elle."},
};

using Traduction::Traduire;

// The records of a table in the order of an index, its default records
// left out when asked.
template <class U>
std::function<std::vector<std::uint32_t>()> LignesDe(U& (*unite)(), std::uint32_t index,
                                                     bool sansParDefaut) {
  // The function that gives the table is captured, not the table, so the table is asked for at
  // each reading. The numbers are gathered before anything is done with them, which lets a caller
  // such as RecalculerNumerateurs modify records once the traversal is over.
  return [unite, index, sansParDefaut] {
    std::vector<std::uint32_t> lignes;
    U& u = unite();
    u.Parcourir(index, [&] {
      if (!(sansParDefaut && u.EstParDefaut())) lignes.push_back(u.NumeroCourant());
      return false;
    });
    return lignes;
  };
}

// A text column read and written by a table's getter and setter.
template <class L, class E>
TColonneListe Texte(const char* cle, int largeur, L lire, E ecrire) {
  // An empty text is refused here, before the table's setter is called. These columns have no
  // check of their own, so SaisirCellule reports either refusal with the general message.
  return {cle, largeur, [lire](std::uint32_t n) { return std::string(lire(n)); },
          [ecrire](std::uint32_t n, const std::string& t) { return !t.empty() && ecrire(n, t); }};
}

// A creation from the one text of its first column.
template <class F>
std::function<bool(const std::vector<std::string>&)> DuPremier(F creer) {
  // Needs at least one text. The form's Creer compares the number of texts with OrdreCreation
  // before it calls this.
  return [creer](const std::vector<std::string>& textes) { return creer(textes.front()); };
}

// Two numbers are in play: genreListe identifies the list for GenreDeListe, while genre is the
// kind of family, captured so that both the reading and the creation stay within that kind.
TGenreListe ListeFamilles(std::int32_t genreListe, std::uint8_t genre, const char* cle) {
  return {genreListe,
          cle,
          [] () -> TUniteTable& { return WinFamille::Unite(); },
          [genre] {
            std::vector<std::uint32_t> lignes;
            WinFamille::ParcourirFamillesDuGenre(
                genre,
                [&] {
                  lignes.push_back(WinFamille::Unite().NumeroCourant());
                  return false;
                },
                true);
            return lignes;
          },
          {Texte("FicSaisieParametresEnListeNom", 200, &WinFamille::NomFamille,
                 &WinFamille::ModifierNomFamille)},
          DuPremier([genre](const std::string& t) { return WinFamille::CreerFamille(t, genre); })};
}

// The weeks of the cycle, as the readers take a 0 stored.
std::uint32_t Cycle() {
  // A stored value of 0 or less is read as a cycle of 36 weeks, so callers can use the result as
  // an upper bound without testing for zero.
  const std::int32_t n = WinPreference::InfosBaseCourante().DenominateurAlternance;
  return n > 0 ? static_cast<std::uint32_t>(n) : 36;
}

// The whole text has to be a number: from_chars takes no leading space or plus sign, reports
// overflow, and stops at the first foreign character, which the comparison with the end catches.
// "12a" is refused, yet valeur then already holds 12, so it may be used only when the result is
// true.
bool LireEntier(const std::string& texte, std::uint32_t& valeur) {
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return !texte.empty() && erreur == std::errc{} && fin == texte.data() + texte.size();
}

// The names of the periods an alternation is linked to.
std::string PeriodesDeLAlternance(std::uint32_t numero) {
  std::string texte;
  // The relation's function works on the current alternation, so the record is made current around
  // the call. The text is copied out and stays empty if the callback is not run.
  WinAlternance::Unite().AppliquerA(numero, [&] {
    texte = WinRelationAlternancePeriodeCalendrier::TexteDesPeriodesDeLAlternanceCourante();
    return true;
  });
  return texte;
}

// The kinds of list; the families' kind is told by the family kind of the
// tab (6 for subjects, 16 for teachers, 17 for students, each showing 6).
const std::vector<TGenreListe>& Genres() {
  // Built once, at the first call, and not changed afterwards, so the pointers GenreDeListe
  // returns into this vector stay valid. Values that can change, such as the cycle or the selected
  // family, are therefore read inside the lambdas and not while building.
  static const std::vector<TGenreListe> genres = [] {
    std::vector<TGenreListe> g;
    // The position of the columns matters: the creation order at the end of this entry refers to
    // them by index. The periods column has no writer, which makes its cells read-only in
    // Actualiser.
    g.push_back({0, "FicParamGenerauxAlternances",
                 [] () -> TUniteTable& { return WinAlternance::Unite(); },
                 // Every alternation but the default one (no code): the
                 // standard ones are shown, their weights to be seen.
                 [] {
                   std::vector<std::uint32_t> lignes =
                       LignesDe(&WinAlternance::Unite, WinAlternance::IndexCode, false)();
                   std::erase_if(lignes, [](std::uint32_t n) {
                     return WinAlternance::CodeAlternance(n).empty();
                   });
                   return lignes;
                 },
                 {Texte("FicSaisieParametresEnListeCode", 54, &WinAlternance::CodeAlternance,
                        &WinAlternance::ModifierCodeAlternance),
                  {"FicSaisieParametresEnListeNumerateur", 110,
                   [](std::uint32_t n) {
                     return std::to_string(WinAlternance::NumerateurAlternance(n));
                   },
                   [](std::uint32_t n, const std::string& t) {
                     std::uint32_t v = 0;
                     return LireEntier(t, v) && WinAlternance::ModifierNumerateurAlternance(n, v);
                   },
                   [](const std::string& t) {
                     // The bound is read from the base at each check, so it follows a change of
                     // the cycle. With a cycle of 36, "1" and "36" pass while "0" and "37" are
                     // refused with this column's own message.
                     std::uint32_t v = 0;
                     return LireEntier(t, v) && v >= 1 && v <= Cycle();
                   },
                   "FicSaisieParametresEnListeNumerateurRefuse"},
                  {"FicSaisieParametresEnListePeriodes", 260, &PeriodesDeLAlternance, {}}},
                 // The weight first, then the code: a new alternation is
                 // given every week and no week of its own, its weeks being
                 // those of the periods it will be linked to.
                 [](const std::vector<std::string>& t) {
                   // The texts arrive in creation order, not column order: with {1, 0}, t[0] is
                   // the numerator and t[1] the code. Typing "18" then "Q1" gives {"18", "Q1"} and
                   // creates Q1 with numerator 18.
                   std::uint32_t v = 0;
                   return LireEntier(t[0], v) && !t[1].empty() &&
                          WinAlternance::CreerAlternance(t[1], v, WinAlternance::ToutesLesSemaines,
                                                         TypeDomaineHebdomadaire{});
                 },
                 {1, 0}});
    // Tells only whether the text can be read; the value is dropped and read again by the setter
    // or the creation. Both SaisirCellule and Creer use it through the column, so a badly formed
    // coefficient gets the message on decimals and not the general one.
    const auto ponderationValide = [](const std::string& t) {
      std::int32_t v = 0;
      return LirePonderation(t, v);
    };
    g.push_back({1, "FicParamGenerauxPonderations",
                 [] () -> TUniteTable& { return WinPonderation::Unite(); },
                 LignesDe(&WinPonderation::Unite, WinPonderation::IndexValeur, false),
                 {{"FicSaisieParametresEnListeCoefficient", 164,
                   [](std::uint32_t n) {
                     // Weightings are held in thousandths and shown as decimal text: 1500 appears
                     // as "1,5". LirePonderation does the reverse when the cell is written.
                     return TextePonderation(
                         WinPonderation::Unite().Valeur(n, &TPonderation::Valeur));
                   },
                   [](std::uint32_t n, const std::string& t) {
                     std::int32_t v = 0;
                     return LirePonderation(t, v) && WinPonderation::ModifierValeurPonderation(n, v);
                   },
                   ponderationValide, "FicSaisieParametresEnListePonderationRefusee"}},
                 DuPremier([](const std::string& t) {
                   std::int32_t v = 0;
                   return LirePonderation(t, v) && WinPonderation::CreerPonderation(v, false);
                 })});
    // Only the code is asked for at creation; the label can be typed in its cell afterwards. The
    // last function marks in red the disciplines that are not used, by the same test as
    // NombreDisciplinesInutilisees, so the red rows match the number on the button.
    g.push_back({2, "FicParamGenerauxDisciplines",
                 [] () -> TUniteTable& { return WinDiscipline::Unite(); },
                 LignesDe(&WinDiscipline::Unite, WinDiscipline::IndexLibelleNom, true),
                 {Texte("FicSaisieParametresEnListeCode", 120, &WinDiscipline::NomDiscipline,
                        &WinDiscipline::ModifierNomDiscipline),
                  Texte("FicSaisieParametresEnListeLibelle", 250,
                        &WinDiscipline::LibelleDiscipline,
                        &WinDiscipline::ModifierLibelleDiscipline)},
                 DuPremier([](const std::string& t) { return WinDiscipline::CreerDiscipline(t); }),
                 {0},
                 {},
                 "FicSaisieParametresEnListeConfirmerSuppression",
                 [](std::uint32_t n) { return !WinDiscipline::DisciplineUtilisee(n); }});
    g.push_back({3, "FicParamGenerauxNiveaux",
                 [] () -> TUniteTable& { return WinNiveau::Unite(); },
                 LignesDe(&WinNiveau::Unite, WinNiveau::IndexLibelle, false),
                 {Texte("FicSaisieParametresEnListeLibelle", 140, &WinNiveau::LibelleNiveau,
                        &WinNiveau::ModifierLibelleNiveau)},
                 DuPremier([](const std::string& t) { return WinNiveau::CreerNiveau(t); })});
    // The single text typed is passed for both text arguments of the creation. The two columns can
    // then be edited separately.
    g.push_back({4, "FicParamGenerauxTitreModalite",
                 [] () -> TUniteTable& { return WinModalite::Unite(); },
                 LignesDe(&WinModalite::Unite, WinModalite::IndexCode, true),
                 {Texte("FicSaisieParametresEnListeCode", 70, &WinModalite::CodeModalite,
                        &WinModalite::ModifierCodeModalite),
                  Texte("FicSaisieParametresEnListeLibelle", 160, &WinModalite::LibelleModalite,
                        &WinModalite::ModifierLibelleModalite)},
                 DuPremier([](const std::string& t) { return WinModalite::CreerModalite(0, t, t); })});
    g.push_back({5, "FicParamGenerauxMotifsDesAbsences",
                 [] () -> TUniteTable& { return WinMotifAbsence::Unite(); },
                 LignesDe(&WinMotifAbsence::Unite, WinMotifAbsence::IndexLibelle, false),
                 {Texte("FicSaisieParametresEnListeLibelle", 250,
                        &WinMotifAbsence::LibelleMotifAbsence,
                        &WinMotifAbsence::ModifierLibelleMotifAbsence)},
                 DuPremier([](const std::string& t) {
                   return WinMotifAbsence::CreerMotifAbsence(0xFFFFFF, WinMotifAbsence::Personnel,
                                                             t);
                 }),
                 {0},
                 [] () -> const char* {
                   // This reads the current record, so it must run inside AppliquerA, as
                   // SupprimerLigne does. When both tests hold, the default reason is the one
                   // reported, because it is tested first.
                   if (WinMotifAbsence::UtilisationsMotifAbsenceCourant(1))
                     return "WinAbsenceSuppressionImpossibleParDefaut";
                   if (WinMotifAbsence::UtilisationsMotifAbsenceCourant(2))
                     return "WinAbsenceSuppressionImpossible";
                   return nullptr;
                 },
                 "WinAbsenceConfirmerSuppression"});
    g.push_back({7, "FicParamGenerauxLibellesCours",
                 [] () -> TUniteTable& { return WinLibelleCours::Unite(); },
                 LignesDe(&WinLibelleCours::Unite, WinLibelleCours::IndexLibelle, false),
                 {Texte("FicSaisieParametresEnListeLibelle", 280,
                        &WinLibelleCours::LibelleLibelleCours,
                        &WinLibelleCours::ModifierLibelleLibelleCours)},
                 DuPremier([](const std::string& t) { return WinLibelleCours::CreerLibelleCours(t); }),
                 {0},
                 [] () -> const char* {
                   // Same contract as for the absence reasons: the label must be current, a null
                   // result means that nothing stands in the way of the deletion, and the default
                   // label is reported before its use by courses.
                   if (WinLibelleCours::ObstaclesSuppressionLibelleCoursCourant(1))
                     return "WinLibelleCoursSuppressionImpossibleParDefaut";
                   if (WinLibelleCours::ObstaclesSuppressionLibelleCoursCourant(2))
                     return "WinlibelleCoursSupprImpModUtilise";
                   return nullptr;
                 },
                 "WinLibelleCoursConfirmerSuppression"});
    // The three family lists differ only by these arguments. Their numbers 6, 16 and 17 are also
    // tested in the form's constructor to add the sub-families, so a new family kind has to be
    // added there too.
    g.push_back(ListeFamilles(6, WinFamille::FamMatiere, "FicParamGenerauxFamillesMatiere"));
    g.push_back(ListeFamilles(16, WinFamille::FamProfesseur, "FicParamGenerauxFamillesProf"));
    g.push_back(ListeFamilles(17, WinFamille::FamEleve, "FicParamGenerauxFamillesEleve"));
    // The only kind whose rows depend on something outside its table: FamilleDesSousFamilles, set
    // by ActualiserSousFamilles just before the list is refreshed.
    g.push_back({GenreSousFamilles, "FicSaisieParametresEnListeSousFamilles",
                 [] () -> TUniteTable& { return WinSousFamille::Unite(); },
                 [] {
                   std::vector<std::uint32_t> lignes;
                   // A family number of 0 means that no family is selected: the list is empty, and
                   // the creation below is refused for the same reason.
                   if (FamilleDesSousFamilles)
                     WinSousFamille::ParcourirSousFamillesDeFamille(FamilleDesSousFamilles, [&] {
                       lignes.push_back(WinSousFamille::Unite().NumeroCourant());
                       return false;
                     });
                   return lignes;
                 },
                 {Texte("FicSaisieParametresEnListeSousFamilles", 200,
                        &WinSousFamille::NomSousFamille, &WinSousFamille::ModifierNomSousFamille)},
                 DuPremier([](const std::string& t) {
                   return FamilleDesSousFamilles != 0 &&
                          WinSousFamille::CreerSousFamille(t, FamilleDesSousFamilles);
                 }),
                 {0},
                 {},
                 "FicParametreGenerauxSuppressionSousFamille",
                 {},
                 [] () -> const char* {
                   // A warning, not an obstacle: SupprimerLigne puts this text before the
                   // question, and the user can still confirm. Like the obstacles, it looks at the
                   // current record.
                   return WinSousFamille::EstSousFamilleUtilisee()
                              ? "FicParametreGenerauxRefSousFamParRelation"
                              : nullptr;
                 }});
    return g;
  }();
  return genres;
}

}  // namespace

// Gives the numerator of an alternation for a cycle of n weeks. Known codes are computed from n
// alone, whatever their former numerator; other codes keep theirs, limited to n.
std::uint32_t NumerateurPourCycle(std::string_view code, std::uint32_t ancien, std::uint32_t n) {
  struct TPart {
    const char* Cle;
    std::uint32_t (*Numerateur)(std::uint32_t n);
  };
  // The integer divisions share out the weeks left over. For a cycle of 5, T1, T2 and T3 give 2, 2
  // and 1, which add up to 5, while T12 gives 4 and T13 and T23 give 3 each. S1 and S2 give 3 and
  // 2, the odd week going to S1. The lambdas capture nothing, so they convert to plain function
  // pointers.
  static constexpr TPart Parts[] = {
      {"FicParamGenerauxH", [](std::uint32_t c) { return c; }},
      {"FicParamGenerauxQ", [](std::uint32_t c) { return (c + 1) / 2; }},
      {"FicParamGenerauxQ1", [](std::uint32_t c) { return (c + 1) / 2; }},
      {"FicParamGenerauxQ2", [](std::uint32_t c) { return (c + 1) / 2; }},
      {"FicParamGenerauxT1", [](std::uint32_t c) { return (c + 2) / 3; }},
      {"FicParamGenerauxT2", [](std::uint32_t c) { return (c + 1) / 3; }},
      {"FicParamGenerauxT3", [](std::uint32_t c) { return c / 3; }},
      {"FicParamGenerauxT12", [](std::uint32_t c) { return (c + 2) / 3 + (c + 1) / 3; }},
      {"FicParamGenerauxT13", [](std::uint32_t c) { return (c + 2) / 3 + c / 3; }},
      {"FicParamGenerauxT23", [](std::uint32_t c) { return (c + 1) / 3 + c / 3; }},
      {"FicParamGenerauxS1", [](std::uint32_t c) { return (c + 1) / 2; }},
      {"FicParamGenerauxS2", [](std::uint32_t c) { return c / 2; }},
  };
  // The comparison is made with the translated code, in the exact form the user sees. An
  // alternation whose code has been renamed no longer matches and falls to the rule below.
  for (const TPart& p : Parts)
    if (code == Traduire(p.Cle)) return p.Numerateur(n);
  // The value can go down but not up: with n = 10, a numerator of 20 becomes 10 and one of 8 stays
  // 8. Going back to a longer cycle does not restore the 20.
  return std::min(ancien, n);
}

// The new cycle must be stored before this is called, since the length is read back from the base
// by Cycle.
void RecalculerNumerateurs() {
  const std::uint32_t n = Cycle();
  for (std::uint32_t numero : LignesDe(&WinAlternance::Unite, WinAlternance::IndexCode, false)()) {
    const std::uint32_t ancien = WinAlternance::NumerateurAlternance(numero);
    const std::uint32_t nouveau =
        NumerateurPourCycle(WinAlternance::CodeAlternance(numero), ancien, n);
    // Records whose numerator does not change are not written.
    if (nouveau != ancien) WinAlternance::ModifierNumerateurAlternance(numero, nouveau);
  }
}

// Deletes one record in stages: obstacle, confirmation, then the table's own verdict. Returns true
// only when the record is gone; a refusal by the program is shown to the user, whereas an answer
// other than Yes ends quietly.
bool SupprimerLigne(const TGenreListe& genre, std::uint32_t numero) {
  TUniteTable& unite = genre.Unite();
  const char* obstacle = nullptr;
  const char* avertissement = nullptr;
  // Both questions are asked while the record is current. They return translation keys that are
  // string literals, so the pointers can still be used after the callback.
  unite.AppliquerA(numero, [&] {
    if (genre.Obstacle) obstacle = genre.Obstacle();
    if (genre.CleAvertissement) avertissement = genre.CleAvertissement();
    return true;
  });
  if (obstacle) {
    FicParametre::Refuser(Traduire(obstacle));
    return false;
  }
  // A warning comes on its own line above the question, so that a single dialog carries both.
  const std::string question = avertissement ? Traduire(avertissement) + "\n" +
                                                   Traduire(genre.CleConfirmation)
                                             : Traduire(genre.CleConfirmation);
  if (VclDialogue::AfficherMessage(true, question, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // The table may still refuse after the user has agreed, for example for a kind that declares no
  // obstacle. The modification is signalled only past this point.
  if (!unite.Supprimer(numero, false)) {
    FicParametre::Refuser(Traduire("FicSaisieParametresEnListeSuppressionRefusee"));
    return false;
  }
  FicParametre::SignalerModification();
  return true;
}

// Goes through the same rows as the disciplines' list, the default ones left out, so the count
// agrees with what the user sees.
std::uint32_t NombreDisciplinesInutilisees() {
  std::uint32_t n = 0;
  for (std::uint32_t d :
       LignesDe(&WinDiscipline::Unite, WinDiscipline::IndexLibelleNom, true)())
    if (!WinDiscipline::DisciplineUtilisee(d)) ++n;
  return n;
}

// Returns null for a number that no list has; the form's methods test this before using the
// result. The pointer refers to the static table and is not to be freed.
const TGenreListe* GenreDeListe(std::int32_t genre) {
  for (const TGenreListe& g : Genres())
    if (g.Genre == genre) return &g;
  return nullptr;
}

// Reads a decimal with a comma or a point into thousandths: "1,5" gives 1500, ",25" gives 250 and
// "2," gives 2000. A lone separator, a fourth decimal or a second separator is refused. The output
// is written only on success.
bool LirePonderation(const std::string& texte, std::int32_t& milliemes) {
  const std::size_t virgule = texte.find_first_of(",.");
  const std::string entiere = texte.substr(0, virgule);
  const std::string decimales = virgule == std::string::npos ? "" : texte.substr(virgule + 1);
  if ((entiere.empty() && decimales.empty()) || decimales.size() > 3) return false;
  std::int64_t e = 0, d = 0;
  // An empty part counts as 0, which is what allows ",25" and "2,". Since from_chars accepts a
  // minus sign for a signed type, the sign of the value is tested as well.
  const auto lire = [](const std::string& s, std::int64_t& v) {
    if (s.empty()) return true;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
    return erreur == std::errc{} && fin == s.data() + s.size() && v >= 0;
  };
  // The limit on the whole part keeps the result within 32 bits: the largest value, 2000000,999,
  // gives 2000000999 thousandths, below 2147483647.
  if (!lire(entiere, e) || !lire(decimales, d) || e > 2000000) return false;
  // The scale comes from the number of digits typed, not from their value: "5" is multiplied twice
  // and gives 500, while "05" is multiplied once and gives 50.
  for (std::size_t i = decimales.size(); i < 3; ++i) d *= 10;
  const std::int64_t v = e * 1000 + d;
  // Zero passes the reading of both parts, so "0" and "0,000" are refused here.
  if (v <= 0) return false;
  milliemes = static_cast<std::int32_t>(v);
  return true;
}

// Writes thousandths in the form LirePonderation reads, without useless zeros: 2000 gives "2",
// 1500 gives "1,5" and 1050 gives "1,05".
std::string TextePonderation(std::int32_t milliemes) {
  std::string t = std::to_string(milliemes / 1000);
  std::int32_t reste = milliemes % 1000;
  if (reste == 0) return t;
  // Adding 1000 and dropping the first digit keeps the leading zeros: a remainder of 50 becomes
  // "1050", then "050", and the loop below shortens it to "05".
  std::string d = std::to_string(1000 + reste).substr(1);
  while (!d.empty() && d.back() == '0') d.pop_back();
  return t + "," + d;
}

}  // namespace FicSaisieParametresEnListe

namespace L = FicSaisieParametresEnListe;
using Traduction::Traduire;

// Builds every control for every kind, then hides those the kind does not use. The controls have
// the form as their parent, so Qt destroys them with it.
TFicheSaisieParametresEnListe::TFicheSaisieParametresEnListe(QWidget* owner, std::int32_t genre)
    : TXeSkinFrame(owner), genre_(genre) {
  setObjectName(QStringLiteral("FicheSaisieParametresEnListe"));
  // A negative kind asks for the kind of the current tab of the main settings form. Family pages
  // cannot rely on this, since their three tabs all carry 6; their factories pass the kind
  // explicitly.
  if (genre_ < 0 && FicParametre::FicheParametresPrincipale &&
      FicParametre::FicheParametresPrincipale->OngletCourant())
    genre_ = FicParametre::FicheParametresPrincipale->OngletCourant()->GenreListe;
  // May be null for an unknown kind. The form is then built without title or columns, and
  // Actualiser does nothing.
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  TitreListePreferences =
      ControlesFiches::Label(this, "TitreListePreferences", g ? Traduire(g->CleTitre) : "",
                             QRect(10, 6, 400, 22));
  QFont gras = TitreListePreferences->font();
  gras.setBold(true);
  TitreListePreferences->setFont(gras);
  ListePreferences = new QTableWidget(this);
  ListePreferences->setObjectName(QStringLiteral("ListePreferences"));
  // The families' lists leave room at their right for their sub-families.
  const bool famille = genre_ == 6 || genre_ == 16 || genre_ == 17;
  const int largeurListe = famille || genre_ == L::GenreSousFamilles ? 300 : 480;
  ListePreferences->setGeometry(10, 32, largeurListe, 360);
  ListePreferences->verticalHeader()->setVisible(false);
  ListePreferences->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListePreferences->setSelectionMode(QAbstractItemView::SingleSelection);
  // The disciplines' list leaves room under it for its second button.
  const int hauteurListe = genre_ == 2 ? 328 : 360;
  // The entry row sits 8 pixels under the list: at 400 for most kinds, and at 368 for disciplines,
  // whose extra button comes 31 pixels lower.
  const int yCreation = 32 + hauteurListe + 8;
  ListePreferences->resize(largeurListe, hauteurListe);
  // One entry under each column of a new row, in the order of entry.
  const std::vector<int> ordre = g && g->Creer ? g->OrdreCreation : std::vector<int>{0};
  int xCreer = 10;
  // Each entry is placed under the column it fills. For alternations the first entry, the
  // numerator, starts at 10 + 54 = 64, and the second, the code, at 10.
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    int x = 10, largeur = 200;
    if (g && g->Creer) {
      for (int c = 0; c < ordre[i]; ++c) x += g->Colonnes[static_cast<std::size_t>(c)].Largeur;
      largeur = std::max(40, g->Colonnes[static_cast<std::size_t>(ordre[i])].Largeur - 4);
    }
    // The two buttons keep their room on the row.
    largeur = std::max(40, std::min(largeur, largeurListe - 192 - x));
    const std::string nom = i == 0 ? "EditNouveau" : "EditNouveau" + std::to_string(i + 1);
    EditsNouveau.push_back(
        ControlesFiches::Saisie(this, nom.c_str(), 30, false, QRect(x, yCreation, largeur, 24)));
    // Which value goes where, when a row needs more than one.
    if (g && g->Creer && ordre.size() > 1)
      EditsNouveau.back()->setPlaceholderText(VersQString(
          Traduire(g->Colonnes[static_cast<std::size_t>(ordre[i])].CleTitre)));
    // The maximum is needed because the order of entry is not from left to right: for alternations
    // the successive right edges are 176 and 66, and the button must stay at 176.
    xCreer = std::max(xCreer, x + largeur + 6);
    if (i > 0) setTabOrder(EditsNouveau[i - 1], EditsNouveau[i]);
  }
  // A kind that allows creation must name at least one column in OrdreCreation, otherwise there is
  // no first entry to point to.
  EditNouveau = EditsNouveau.front();
  BtnCreer = new QPushButton(VersQString(Traduire("FicSaisieParametresEnListeCreer")), this);
  BtnCreer->setObjectName(QStringLiteral("BtnCreer"));
  BtnCreer->setGeometry(xCreer, yCreation - 1, 90, 26);
  BtnSupprimer =
      new QPushButton(VersQString(Traduire("FicSaisieParametresEnListeSupprimer")), this);
  BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
  BtnSupprimer->setGeometry(largeurListe - 80, yCreation - 1, 90, 26);
  BtnSupprimerInutilisees = new QPushButton(this);
  BtnSupprimerInutilisees->setObjectName(QStringLiteral("BtnSupprimerInutilisees"));
  BtnSupprimerInutilisees->setGeometry(10, yCreation + 31, largeurListe, 26);
  BtnSupprimerInutilisees->setVisible(genre_ == 2);
  connect(BtnSupprimerInutilisees, &QPushButton::clicked, this,
          &TFicheSaisieParametresEnListe::BtnSupprimerInutiliseesClick);
  LabelNbSemaines = ControlesFiches::Label(this, "LabelNbSemaines",
                                           Traduire("FicParamGenerauxStrNbSemaines"),
                                           QRect(500, 32, 230, 40));
  LabelNbSemaines->setWordWrap(true);
  EditNombreSemaine =
      ControlesFiches::Saisie(this, "EditNombreSemaine", 2, false, QRect(500, 76, 50, 24));
  LabelNbSemaines->setVisible(genre_ == 0);
  EditNombreSemaine->setVisible(genre_ == 0);
  // Only the Enter key stores the number of weeks.
  connect(EditNombreSemaine, &QLineEdit::returnPressed, this,
          [this] { SaisirNombreSemaines(DepuisQString(EditNombreSemaine->text())); });
  // Qt also emits this when the field loses the focus. The refresh then puts the stored cycle
  // back, so a number typed without Enter is dropped.
  connect(EditNombreSemaine, &QLineEdit::editingFinished, this, [this] { Actualiser(); });
  if (g) {
    BtnCreer->setVisible(static_cast<bool>(g->Creer));
    for (QLineEdit* e : EditsNouveau) e->setVisible(static_cast<bool>(g->Creer));
    ListePreferences->setColumnCount(static_cast<int>(g->Colonnes.size()));
    QStringList titres;
    for (const L::TColonneListe& c : g->Colonnes) titres << VersQString(Traduire(c.CleTitre));
    ListePreferences->setHorizontalHeaderLabels(titres);
    for (int i = 0; i < static_cast<int>(g->Colonnes.size()); ++i)
      ListePreferences->setColumnWidth(i, g->Colonnes[static_cast<std::size_t>(i)].Largeur);
  }
  // Reacts to a value typed in a cell. Whether it is accepted or refused, the list is read again,
  // which replaces a refused text with the stored one.
  connect(ListePreferences, &QTableWidget::cellChanged, this, [this](int ligne, int colonne) {
    if (FicParametre::InitialisationEnCours) return;
    const QTableWidgetItem* item = ListePreferences->item(ligne, colonne);
    if (item) SaisirCellule(ligne, colonne, DepuisQString(item->text()));
    // The refresh is queued because it replaces the items of the table, including the one whose
    // change is being signalled. Run directly, it would delete that item while the table is still
    // handling the edit.
    QMetaObject::invokeMethod(this, &TFicheSaisieParametresEnListe::Actualiser,
                              Qt::QueuedConnection);
  });
  connect(BtnCreer, &QPushButton::clicked, this, [this] {
    std::vector<std::string> textes;
    for (const QLineEdit* e : EditsNouveau) textes.push_back(DepuisQString(e->text()));
    // The entries are emptied only after a success, so that a refused value can be corrected
    // without being typed again.
    if (Creer(textes))
      for (QLineEdit* e : EditsNouveau) e->clear();
  });
  connect(BtnSupprimer, &QPushButton::clicked, this,
          &TFicheSaisieParametresEnListe::BtnSupprimerClick);
  if (famille) {
    // The nested form is of the sub-families' kind, which is not one of the family kinds, so it
    // does not nest another one.
    SousFamilles = new TFicheSaisieParametresEnListe(this, L::GenreSousFamilles);
    SousFamilles->setObjectName(QStringLiteral("ListeComplementaire"));
    SousFamilles->setGeometry(largeurListe + 10, 0, 330, 440);
    // Moving to another cell refreshes the sub-families. Changes made by Actualiser are not seen
    // here, as it blocks the table's signals.
    connect(ListePreferences, &QTableWidget::currentCellChanged, this,
            [this] { ActualiserSousFamilles(); });
  }
  // Comes last because it needs the columns and, for families, the nested form: the latter filled
  // itself when it was built, before this form had told it which family is selected.
  Actualiser();
}

// The shared family number must be set before the refresh, as the nested list reads it while
// gathering its rows. Without a current row the number is 0 and the list is emptied.
void TFicheSaisieParametresEnListe::ActualiserSousFamilles() {
  if (!SousFamilles) return;
  L::FamilleDesSousFamilles = Numero(ListePreferences->currentRow());
  SousFamilles->Actualiser();
}

// Returns the record number that Actualiser stored in the first cell of the row, or 0 when there
// is no such row, including the -1 Qt gives when no cell is current.
std::uint32_t TFicheSaisieParametresEnListe::Numero(int ligne) const {
  const QTableWidgetItem* item = ListePreferences->item(ligne, 0);
  return item ? static_cast<std::uint32_t>(item->data(Qt::UserRole).toULongLong()) : 0;
}

// Reads the whole list again from the base. It is called after edits, creations and deletions,
// accepted or not, so the screen does not keep a value the base refused.
void TFicheSaisieParametresEnListe::Actualiser() {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  if (!g) return;
  // Raised only after the test for an unknown kind, so that the early return cannot leave it set.
  // While it is raised, the handler of cellChanged ignores changes.
  FicParametre::InitialisationEnCours = true;
  if (genre_ == 0) EditNombreSemaine->setText(QString::number(L::Cycle()));
  if (genre_ == 2) {
    const std::uint32_t inutilisees = L::NombreDisciplinesInutilisees();
    BtnSupprimerInutilisees->setText(
        VersQString(Traduire("FicPrAppSupprimerLesDisciplinesInutilisees") +
                    std::to_string(inutilisees) + Traduire("FicPrAppenrouge")));
    // The button is also disabled when the base is open for consultation only.
    BtnSupprimerInutilisees->setEnabled(inutilisees != 0 && !WinFichier::EnConsultation());
  }
  // Filling the cells would otherwise emit cellChanged for each of them. The blocker lasts until
  // the end of the method and also silences currentCellChanged, hence the explicit call to
  // ActualiserSousFamilles below.
  const QSignalBlocker bloqueur(ListePreferences);
  const std::vector<std::uint32_t> lignes = g->Lignes();
  ListePreferences->setRowCount(static_cast<int>(lignes.size()));
  for (int r = 0; r < static_cast<int>(lignes.size()); ++r)
    for (int c = 0; c < static_cast<int>(g->Colonnes.size()); ++c) {
      const std::uint32_t n = lignes[static_cast<std::size_t>(r)];
      const L::TColonneListe& colonne = g->Colonnes[static_cast<std::size_t>(c)];
      // The table takes ownership of the item and deletes the one it replaces, so no pointer to an
      // item may be kept across a refresh.
      auto* item = new QTableWidgetItem(VersQString(colonne.Lire(n)));
      item->setData(Qt::UserRole, static_cast<qulonglong>(n));
      if (!colonne.Ecrire) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (g->EnRouge && g->EnRouge(n)) item->setForeground(Qt::red);
      ListePreferences->setItem(r, c, item);
    }
  // Lowered before the sub-families are refreshed, since the nested form raises and lowers the
  // same flag itself.
  FicParametre::InitialisationEnCours = false;
  ActualiserSousFamilles();
}

// Writes one cell to the base. Returns true when the text was stored or was already the one shown,
// and false when the cell or the value is not accepted.
bool TFicheSaisieParametresEnListe::SaisirCellule(int ligne, int colonne, const std::string& texte) {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  const std::uint32_t n = Numero(ligne);
  if (!g || n == 0 || colonne < 0 || colonne >= static_cast<int>(g->Colonnes.size())) return false;
  const L::TColonneListe& c = g->Colonnes[static_cast<std::size_t>(colonne)];
  // An unchanged text ends here, without a write and without marking the base modified. This comes
  // before the read-only test, so it is not an error for a column without a writer either.
  if (c.Lire(n) == texte) return true;
  if (!c.Ecrire) return false;
  // The column's check comes first, to give a precise message about the form of the value. What
  // only the table can judge is left to the writer and reported with the general message.
  if (c.Valide && !c.Valide(texte)) {
    FicParametre::Refuser(Traduire(c.CleRefus));
    return false;
  }
  const bool ecrit = c.Ecrire(n, texte);
  if (!ecrit) FicParametre::Refuser(Traduire("FicSaisieParametresEnListeRefus"));
  else FicParametre::SignalerModification();
  return ecrit;
}

// For kinds created from a single text. A kind that needs two, such as alternations, is refused by
// the count of texts in the other overload.
bool TFicheSaisieParametresEnListe::Creer(const std::string& texte) {
  return Creer(std::vector<std::string>{texte});
}

bool TFicheSaisieParametresEnListe::Creer(const std::vector<std::string>& textes) {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  // The texts must come in the order of OrdreCreation, one for each column it names.
  if (!g || !g->Creer || textes.size() != g->OrdreCreation.size()) return false;
  for (std::size_t i = 0; i < textes.size(); ++i) {
    // An empty entry stops the creation without a message, so clicking the button with nothing
    // typed has no effect.
    if (textes[i].empty()) return false;
    // Each text is checked by the column it is meant for, not by its own position: for
    // alternations the first text goes through the check of column 1, the numerator.
    const L::TColonneListe& c = g->Colonnes[static_cast<std::size_t>(g->OrdreCreation[i])];
    if (c.Valide && !c.Valide(textes[i])) {
      FicParametre::Refuser(Traduire(c.CleRefus));
      return false;
    }
  }
  const bool cree = g->Creer(textes);
  if (!cree) FicParametre::Refuser(Traduire("FicSaisieParametresEnListeRefus"));
  else FicParametre::SignalerModification();
  Actualiser();
  return cree;
}

// Changes the length of the cycle and brings the numerators in line with it. Surrounding spaces
// are ignored, and a blank text returns false without a message.
bool TFicheSaisieParametresEnListe::SaisirNombreSemaines(const std::string& texte) {
  std::uint32_t v = 0;
  const std::size_t debut = texte.find_first_not_of(' ');
  const std::string t =
      debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
  if (t.empty()) return false;
  if (!L::LireEntier(t, v) || v < 1 || v > 52) {
    FicParametre::Refuser(Traduire("FicParamGenerauxLeNombreSemainesSup0"));
    Actualiser();
    return false;
  }
  std::int32_t& denominateur = WinPreference::InfosBaseCourante().DenominateurAlternance;
  // Compares with the stored value, not with the one Cycle shows. If 0 is stored, the field
  // displays 36, and confirming that 36 still writes it and recomputes the numerators.
  if (static_cast<std::uint32_t>(denominateur) != v) {
    // This is a reference into the preferences, so the assignment changes the base at once. It has
    // to come before RecalculerNumerateurs, which reads the cycle from there.
    denominateur = static_cast<std::int32_t>(v);
    VclDialogue::AfficherMessage(true, Traduire("FicParamGenerauxActualisationDesNumerateurs"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    L::RecalculerNumerateurs();
    FicParametre::SignalerModification();
  }
  Actualiser();
  return true;
}

void TFicheSaisieParametresEnListe::BtnSupprimerClick() {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  const std::uint32_t n = Numero(ListePreferences->currentRow());
  if (!g || n == 0) return;
  // The selection is cleared only if the record was deleted; after a refusal the row stays
  // selected.
  if (L::SupprimerLigne(*g, n)) ListePreferences->clearSelection();
  Actualiser();
}

void TFicheSaisieParametresEnListe::BtnSupprimerInutiliseesClick() {
  // A value being typed is ended first, and that is all the click does.
  if (FicParametre::TerminerSaisieEnPlace(ListePreferences, false)) return;
  // One question covers the whole set; the disciplines concerned are those the button counts and
  // the list shows in red.
  if (VclDialogue::AfficherMessage(true, Traduire("FicParamGenerauxSupprimerDisciplines"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  ListePreferences->clearSelection();
  WinDiscipline::SupprimerDisciplinesInutilisees();
  FicParametre::SignalerModification();
  // Counts the unused disciplines again, which updates the button's text and disables it when none
  // is left.
  Actualiser();
}

namespace FicSaisieParametresEnListe {

// Adds the texts, then registers one tab for each line of the table. No form is built here: each
// tab only receives a factory.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicSaisieParametresEnListe);
  struct TOngletListe {
    const char* Groupe;
    const char* Code;
    const char* CleTitre;
    int Rang;
    std::int32_t Genre;       // the tab's kind of list
    std::int32_t GenrePage;   // the kind the page shows
  };
  // The last two numbers differ for teachers' and students' families: their tabs carry 6 like the
  // subjects' one, while the page must be told 16 or 17 to read the right families. The rank is
  // independent of the kind, as the course labels show with rank 6 and kind 7.
  static constexpr TOngletListe Onglets[] = {
      {"GEN", "ALT", "WinEtatAlternances", 0, 0, 0},
      {"GEN", "POND", "WinEtatPagePonderation", 1, 1, 1},
      {"GEN", "DISC", "WinEtatPageDiscipline", 2, 2, 2},
      {"GEN", "NIV", "WinEtatPageNiveau", 3, 3, 3},
      {"GEN", "MODALITE", "WinEtatPageModalite", 4, 4, 4},
      {"GEN", "MOTABS", "WinEtatPageAbsence", 5, 5, 5},
      {"GEN", "LIBCOURS", "WinEtatLibelleCours", 6, 7, 7},
      {"FAM", "FAMMAT", "FicParametreFamillesMatieres", 0, 6, 6},
      {"FAM", "FAMPROF", "FicParametreFamillesProfesseurs", 1, 6, 16},
      {"FAM", "FAMELEVE", "FicParametreFamillesEleves", 2, 6, 17},
  };
  for (const TOngletListe& o : Onglets) {
    // The kind of the page is copied into the factory, which gives the form a kind that is not
    // negative and so keeps it from asking for the current tab. The owner received becomes the
    // parent of the form.
    TOngletParametre onglet{o.Groupe, o.Code, o.CleTitre, o.Rang,
                            [genre = o.GenrePage](QWidget* owner) {
                              return new TFicheSaisieParametresEnListe(owner, genre);
                            },
                            o.Genre, {}};
    // The students' families only where students are managed.
    if (o.GenrePage == 17)
      onglet.Visible = [] { return WinPreference::InfosBaseCourante().GererEleves != 0; };
    // The tab is moved into the registration and must not be used after this line. Its visibility
    // test, where there is one, reads the preferences each time it is called, not at registration.
    FicParametre::EnregistrerOnglet(std::move(onglet));
  }
}

}  // namespace FicSaisieParametresEnListe
}  // namespace zem
