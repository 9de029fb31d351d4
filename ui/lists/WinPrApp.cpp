/*
 * Describes each parameter list as a record of columns, callbacks and message keys, then runs cell
 * entry, creation and deletion on any such record through shared functions. Genres() builds the
 * records on first use and GenreDeListe hands one out by number. A cell edit passes EntrerCellule,
 * which applies protection, then SaisirCellule or SaisirCouleur, which write; Creer and
 * SupprimerLigne do the same work for rows. Many callbacks read a table's current record, so they
 * have to be run with that record made current. The rest converts weightings to and from text,
 * numbers the levels, derives alternation numerators from the cycle and offers pop-up choices.
 */
#include "ui/lists/WinPrApp.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinLstEdition.h"
#include "ui/lists/WinTri.h"

namespace zem::WinPrApp {
namespace {

// Keys and their French texts, registered by Initialiser. Some entries are more than display: the
// texts of FicPrAppH, FicPrAppModaliteCG and the FicParamGeneraux codes (H, Q, Q1, T1...) are
// compared with codes stored in the base, to recognise the every-week alternation, the default
// modality and the alternations whose numerator is computed. Changing one of those texts changes
// which records are recognised.
const Traduction::TTexte TextesWinPrApp[] = {
    {"FicParametreEtablissementIdentiteTypesEtablissement", "Types d'établissement"},
    {"WinCoursBoutonFermer", "Fermer"},
    {"WinAffVSPRofesseurAucun", "(aucun)"},
    {"FicPrAppPonderations", "Pondérations"},
    {"FicPrAppAlternances", "Alternances"},
    {"FicPrAppModalitesDElection", "Modalités d'élection"},
    {"FicPrAppBoutonFermer", "Fermer"},
    {"FicPrAppAucune", "Aucune"},
    {"FicRessoDisciplines", "Disciplines"},
    {"FicPrAppModaliteSansCode", "(S) Sans"},
    {"FicPrAppModaliteObligatoireCode", "(O) Obligatoire"},
    {"FicPrAppModaliteFacultativeCode", "(F) Facultative"},
    {"FicPrAppModaliteNormaleCode", "(N) Normale"},
    {"FicPrAppModaliteExtraCode", "(X) Extra"},
    {"FicPrAppValeurDejaDansListe", "Cette valeur est déjà dans la liste."},
    {"FicPrAppNomDejaDansListe", "Ce nom est déjà dans la liste."},
    {"FicPrAppNiveauDejaDansListe", "Ce niveau est déjà dans la liste."},
    {"FicPrAppErreurSaisiLib", "Ce libellé n'a pas pu être enregistré."},
    {"FicPrAppSuppressionImpossible", "Suppression impossible"},
    {"FicPrAppSuppressionImpossibleSiteParDefaut",
     "Le site principal ne peut pas être supprimé."},
    {"FicPrappSites", "Sites"},
    {"FicPrAppConfirmerSuppression", "Confirmez-vous la suppression"},
    {"FicPrAppPonderationVenantDeSTSWEB",
     "Ce coefficient vient de STS-Web : il ne peut pas être modifié."},
    {"FicPrAppModifImpossiblePondDefaut",
     "Le coefficient par défaut (1) ne peut pas être modifié."},
    {"FicPrAppSupprImpossiblePonderationVenantDeSTSWEB",
     "Ce coefficient vient de STS-Web : il ne peut pas être supprimé."},
    {"FicPrAppSuppressionImpPondDefaut",
     "Le coefficient par défaut (1) ne peut pas être supprimé."},
    {"FicPrAppSuppressionImpPondUtilisee",
     "Ce coefficient est utilisé par des cours : il ne peut pas être supprimé."},
    {"FicPrAppConfirmerSuppressionPonderation", "de ce coefficient de pondération ?"},
    {"FicPrAppSuppressionNiveauImpossible",
     "Ce niveau est un niveau par défaut : il ne peut pas être supprimé."},
    {"FicPrAppNiveauUtilise",
     "Attention : ce niveau est utilisé (classes, groupes, MEF ou structures) ; il leur sera "
     "retiré."},
    {"FicPrAppConfirmerSuppressionNiveau", "de ce niveau ?"},
    {"FicPrAppSupprImpDisUtilisee",
     "Cette discipline est utilisée : elle ne peut pas être supprimée."},
    {"FicPrAppConfirmerSuppressionDiscipline", "de cette discipline ?"},
    {"FicPrAppNumNePeutEtreSupe", "Le numérateur ne peut pas être supérieur"},
    {"FicPrAppAuNombreSemainesAnnee", "au nombre de semaines de l'année."},
    {"FicPrAppAlternanceParDefaut",
     "Cette alternance est une alternance standard : elle ne peut être ni modifiée ni "
     "supprimée."},
    {"FicPrAppModifImpos", "Modification impossible"},
    {"FicPrAppAlternanceLieeAPeriodeCloturee",
     "Cette alternance est liée à une période clôturée."},
    {"FicPrAppAlternanceLieeACoursCloturee",
     "Cette alternance est utilisée par un cours dont des semaines sont clôturées."},
    {"FicPrAppAlternanceAffecteePeriode", "Cette alternance est affectée à une période."},
    {"FicPrAppAlternanceUtilisee", "Cette alternance est utilisée par des cours."},
    {"FicPrAppConfirmerSuppressionAlternance", "Confirmez-vous la suppression de cette alternance ?"},
    {"FicPrAppH", "H"},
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
    {"FicPrAppModaliteCG", "CG"},
    {"FicPrAppImpossibleModifModalite", "Le code de la modalité par défaut ne peut pas être modifié."},
    {"FicPrAppSupprImpModDefaut", "La modalité par défaut ne peut pas être supprimée."},
    {"FicPrAppSupprImpModUtilise",
     "Cette modalité est utilisée par des cours : elle ne peut pas être supprimée."},
    {"FicPrAppConfirmerSuppressionModalite", "de cette modalité ?"},
    {"FicPrAppModifLibelleAbsenceImpParDefaut",
     "Le libellé d'un motif d'absence par défaut ne peut pas être modifié."},
    {"WinLibelleCoursModificationImpossibleParDefaut",
     "Ce libellé est un libellé par défaut : il ne peut pas être modifié."},
    {"FicPrAppAttentionFamilleUtilisees",
     "Attention : cette famille est attribuée à des éléments."},
    {"FicPrAppVoulezVousVraimentLaSupprimer", "Voulez-vous vraiment la supprimer ?"},
    {"FicPrAppVoulezVousVraimentSupprimerCetteFamille",
     "Voulez-vous vraiment supprimer cette famille ?"},
    {"FicPrAppCode", "Code"},
    {"FicPrAppLibelle", "Libellé"},
    {"FicPrAppCouleur", ""},
    {"FicPrAppStatut", "Statut"},
    {"FicPrAppPersonnel", "Personnel"},
    {"FicPrAppAdministratif", "Administratif"},
    {"FicPrAppCoefficients", "Coefficients"},
    {"FicPrAppLibelles", "Libellés"},
    {"FicPrAppNumerateur", "Numérateur"},
    {"FicPrAppPeriodesLiees", "Périodes liées"},
    {"FicPrAppTitreCode", "Code"},
    {"FicPrAppTitreLibelle", "Libellé"},
    {"FicPrAppTitreLibelleCours", "Libellés des cours"},
    {"FicPrAppRubriques", "Rubriques"},
    {"FicParamGenerauxAlternances", "Alternances"},
    {"FicParamGenerauxPonderations", "Coefficients de pondération"},
    {"FicParamGenerauxDisciplines", "Disciplines"},
    {"FicParamGenerauxNiveaux", "Niveaux"},
    {"FicParamGenerauxTitreModalite", "Modalités"},
    {"FicParamGenerauxMotifsDesAbsences", "Motifs des absences"},
    {"FicParamGenerauxLibellesCours", "Libellés des cours"},
    {"FicParamGenerauxFamillesMatiere", "Familles de matières"},
    {"FicParamGenerauxFamillesProf", "Familles de professeurs"},
    {"FicParamGenerauxFamillesEleve", "Familles d'élèves"},
    {"FicSaisieParametresEnListeSousFamilles", "Sous-familles"},
    {"FicSaisieParametresEnListePonderationRefusee",
     "Un coefficient est un nombre plus grand que 0, avec au plus 3 décimales (par exemple "
     "1,5)."},
    {"FicSaisieParametresEnListeSuppressionRefusee", "Cet élément ne peut pas être supprimé."},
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
    {"FicParametreGenerauxSuppressionSousFamille", "Voulez-vous supprimer cette sous-famille ?"},
    {"FicParametreGenerauxRefSousFamParRelation",
     "Cette sous-famille est attribuée : ses attributions seront supprimées avec elle."},
};

using Traduction::Traduire;

// Shows a message with a single OK button. The title is a translated key, or an empty text when no
// key is given. The display flag is fixed at true here, whereas SupprimerLigne computes it from
// the user's preference.
void Informer(const std::string& texte, const char* cleTitre = nullptr) {
  VclDialogue::AfficherMessage(true, texte, cleTitre ? Traduire(cleTitre) : std::string(),
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// "Confirmez-vous la suppression" followed by what is deleted.
std::function<std::string()> QuestionDe(const char* cle) {
  // The translation is done when the question is asked, not when the record is built, because the
  // records live in a static built once. The key is captured as a pointer, so it must outlive the
  // record, as a string literal does.
  return [cle] { return Traduire("FicPrAppConfirmerSuppression") + " " + Traduire(cle); };
}

// The records of a table in the order of an index, the first one of that
// order left out when asked (the empty discipline, modality, alternation).
template <class U>
std::function<std::vector<std::uint32_t>()> LignesDe(U& (*unite)(), std::uint32_t index,
                                                     bool sansPremier) {
  // The table is reached through its accessor at each listing, so building a record does not touch
  // the table and each call returns fresh rows.
  return [unite, index, sansPremier] {
    std::vector<std::uint32_t> lignes;
    U& u = unite();
    // Returning false lets the walk go on to the next record; callbacks that look for one record
    // return true to stop.
    u.Parcourir(index, [&] {
      lignes.push_back(u.NumeroCourant());
      return false;
    });
    // The test for an empty list is needed because erasing begin() of an empty vector is
    // undefined.
    if (sansPremier && !lignes.empty()) lignes.erase(lignes.begin());
    return lignes;
  };
}

// A text column read and written by a table's getter and setter.
template <class L, class E>
TColonneListe Texte(const char* cle, int largeur, L lire, E ecrire,
                    const char* refus = "FicPrAppNomDejaDansListe") {
  // The getter's result is turned into a std::string, so the column holds its own copy whatever
  // string type the getter returns. The setter's false means that the table refused the text.
  TColonneListe c{cle, largeur, [lire](std::uint32_t n) { return std::string(lire(n)); },
                  [ecrire](std::uint32_t n, const std::string& t) { return ecrire(n, t); }};
  // SaisirCellule shows this message in two cases: the setter returned false, or the text was
  // empty in a column that does not accept empty text.
  c.CleRefusTable = refus;
  return c;
}

// A column typed over as at most n characters.
TColonneListe Longueur(TColonneListe c, int n) {
  // The column is taken and returned by value, so the call can wrap Texte(...) directly inside a
  // record's list of columns.
  c.LongueurMax = n;
  return c;
}

// A creation from the one text of its first column.
template <class F>
std::function<bool(const std::vector<std::string>&)> DuPremier(F creer) {
  // "First" means first in creation order, not the leftmost column: with a creation order of {1},
  // as for absence reasons and sites, it is the text of column 1. front() needs at least one text;
  // Creer has already checked that there are as many texts as entries in the creation order.
  return [creer](const std::vector<std::string>& textes) { return creer(textes.front()); };
}


// Accepts a text made wholly of decimal digits that fits 32 bits: "12" gives 12, while "", " 12",
// "-1" and "12a" are refused. On "12a" the parser has already stored 12 in valeur before the end
// test fails, so callers must test the result before using the value.
bool LireEntier(const std::string& texte, std::uint32_t& valeur) {
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return !texte.empty() && erreur == std::errc{} && fin == texte.data() + texte.size();
}

// The relation table's function describes the current alternation, hence the call through Sur with
// the row's number.
std::string PeriodesDeLAlternance(std::uint32_t numero) {
  return Sur(WinAlternance::Unite(), numero, [] {
    return WinRelationAlternancePeriodeCalendrier::TexteDesPeriodesDeLAlternanceCourante();
  });
}

// A course of the alternation (its own, or one of its links') has closed
// weeks.
bool AlternanceDansCoursClotures(std::uint32_t alternance) {
  // The callback returns true at the first matching course, which stops the walk and becomes its
  // result. The alternation is compared first, so the closed weeks are examined only for courses
  // that hold it.
  return WinCours::Unite().Parcourir(0, [alternance] {
    return WinCours::Unite().Tampon()->Alternance == alternance &&
           WinCours::SemainesClotureesCoursCourant();
  });
}

// The alternation's numerator may not change: linked to a closed period,
// in a course with closed weeks, or the every-week one.
bool NumerateurFige(std::uint32_t n) {
  // The tests run from narrow to wide: the alternation's own periods, then a walk over the
  // courses. The every-week alternation is recognised by its code, compared with the translated
  // text. Its numerator is the whole cycle, which NumerateurPourCycle works out, so it is not
  // typed by hand.
  return Sur(WinAlternance::Unite(), n, [] {
           return WinRelationAlternancePeriodeCalendrier::AlternanceCouranteDansPeriodeCloturee();
         }) ||
         AlternanceDansCoursClotures(n) || WinAlternance::CodeAlternance(n) == Traduire("FicPrAppH");
}


// Existence is tested first, so the field is not read for a number that has no record. It works
// from a record number, unlike the deletion obstacle below, which reads the buffer of the current
// record.
bool PonderationDeSTSWEB(std::uint32_t n) {
  return WinPonderation::Unite().Existe(n) &&
         WinPonderation::Unite().Valeur(n, &TPonderation::DepuisSTSWEB);
}

// The catalogue columns of the course list that show a course's modality
// and its site.
constexpr std::uint8_t ColonneCoursModalite = 21;
constexpr std::uint8_t ColonneCoursSite = 17;
// The column of the rooms list that shows their site.
constexpr std::uint8_t ColonneSallesSite = 2;

// A site made, renamed or deleted: the lists sorted by site follow.
void SitesModifies() {
  // Course sorting is requested by column and the request names the site column. The rooms are
  // flagged directly, and only if their current variant sorts by site, since otherwise a site's
  // name does not decide their order.
  WinTri::DemanderTriCoursSelonColonnes({ColonneCoursSite});
  WinTri::TEtatTri& e = WinTri::Etat();
  if (e.Reglages.Salles[e.VarianteSalles] == ColonneSallesSite) e.SallesATrier = true;
}

// The course list's column of a course's weighting; the classes list's
// column of their level.
constexpr std::uint8_t ColonneCoursPonderation = 22;
constexpr std::uint8_t ColonneClassesNiveau = 5;

// A weighting made or given a new value: the course list shows the values
// again and the courses sorted by weighting are sorted again.
void PonderationsModifiees() {
  // The shared pointer declared in the condition keeps the list alive during the refresh; when no
  // list is registered there is nothing to refresh, but the sort below is still requested.
  if (const std::shared_ptr<IAffichageListe> cours = WinAffichage::InfosListe(7).Liste)
    cours->Actualiser(0);
  WinTri::DemanderTriCoursSelonColonnes({ColonneCoursPonderation});
}

// A level renamed: the classes or groups list shown shows the new label,
// and the classes sorted by level are sorted again.
void NiveauRenomme() {
  // Only the list on screen is refreshed, and only when its type is one of the two that show
  // levels. The sort flag below is set independently of what is shown.
  if (WinAffichage::TypeListeAffichee == 2 || WinAffichage::TypeListeAffichee == 4)
    if (const std::shared_ptr<IAffichageListe> liste =
            WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste)
      liste->Actualiser(1);
  WinTri::TEtatTri& e = WinTri::Etat();
  // A variant number beyond the stored settings falls back to entry 0: with three settings,
  // variant 5 reads the first. The settings must therefore hold at least one entry.
  if (e.Reglages.Classes[e.VarianteClasses < e.Reglages.Classes.size() ? e.VarianteClasses : 0] ==
      ColonneClassesNiveau)
    e.ClassesATrier = true;
}

// One builder serves the three family lists, which differ by list number, family genre and title.
// The genre is captured by value in the row, creation and after-deletion callbacks, because they
// run long after this function has returned.
TGenreListe ListeFamilles(std::int32_t genreListe, std::uint8_t genre, const char* cle) {
  TGenreListe g{genreListe, cle, [] () -> TUniteTable& { return WinFamille::Unite(); },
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
                {Longueur(Texte("FicParametrePageFamille", 200, &WinFamille::NomFamille,
                                &WinFamille::ModifierNomFamille),
                          9)},
                DuPremier([genre](const std::string& t) { return WinFamille::CreerFamille(t, genre); })};
  g.CleRefusCreation = "FicPrAppNomDejaDansListe";
  // Runs once the family is deleted, so its genre can no longer be read from the record; it comes
  // from the capture.
  g.ApresSuppression = [genre](std::uint32_t n) { WinAffFamille::OublierFamille(n, genre); };
  // Asked as the user chose to be asked, and told first when the family is
  // given to anything.
  g.QuestionSelonPreference = true;
  // Tests the current family, so it relies on SupprimerLigne building the question while the
  // record to delete is current.
  g.Question = [] {
    if (WinFamille::EstFamilleUtilisee())
      return Traduire("FicPrAppAttentionFamilleUtilisees") + "\r\n" +
             Traduire("FicPrAppVoulezVousVraimentLaSupprimer");
    return Traduire("FicPrAppVoulezVousVraimentSupprimerCetteFamille");
  };
  return g;
}

// The records are built once, at the first call, and stay unchanged until the program ends, so
// pointers into the vector can be kept. They hold keys rather than texts and are found by their
// Genre number, so their position in the vector carries no meaning for GenreDeListe.
const std::vector<TGenreListe>& Genres() {
  static const std::vector<TGenreListe> genres = [] {
    std::vector<TGenreListe> g;
    // Alternations: every one but the default one (first in code order).
    {
      TColonneListe code = Texte("FicPrAppCode", 54, &WinAlternance::CodeAlternance,
                                 &WinAlternance::ModifierCodeAlternance,
                                 "FicPrAppValeurDejaDansListe");
      // A Protection has three answers, interpreted by EntrerCellule: nullptr leaves the cell
      // open, a key refuses it with that message, and an empty text refuses it without a word.
      code.Protection = [](std::uint32_t n) -> const char* {
        return Sur(WinAlternance::Unite(), n, [] { return WinAlternance::EstAlternanceStandardCourante(); })
                   ? "FicPrAppAlternanceParDefaut"
                   : nullptr;
      };
      // Consulted only after Protection has refused the cell, so a constant true means that every
      // protected row is passed over during chained entry; open rows are not affected.
      code.SauteEnchainee = [](std::uint32_t) { return true; };
      code.LongueurMax = 3;
      TColonneListe numerateur{
          "FicPrAppNumerateur", 110,
          [](std::uint32_t n) { return std::to_string(WinAlternance::NumerateurAlternance(n)); },
          [](std::uint32_t n, const std::string& t) {
            // The text is parsed again because a column's setter receives text; LireEntier comes
            // first so that v is known to be valid before it reaches the table.
            std::uint32_t v = 0;
            return LireEntier(t, v) && WinAlternance::ModifierNumerateurAlternance(n, v);
          },
          [](const std::string& t) {
            // The bounds follow the cycle in force at the moment of typing. With a cycle of 36,
            // "1" and "36" pass while "0" and "37" are refused, with the two message keys given
            // below shown on two lines.
            std::uint32_t v = 0;
            return LireEntier(t, v) && v >= 1 && v <= Cycle();
          },
          "FicPrAppNumNePeutEtreSupe", "FicPrAppAuNombreSemainesAnnee"};
      numerateur.Protection = [](std::uint32_t n) -> const char* {
        // Refused without a message: the empty text is not null, so EntrerCellule still closes the
        // cell.
        return NumerateurFige(n) ? "" : nullptr;
      };
      numerateur.Masque = "99";
      // Texts for a new row arrive in the creation order {1, 0} given at the end, not in column
      // order. The third column has no setter, so EntrerCellule refuses to open it.
      TGenreListe a{0, "FicParamGenerauxAlternances",
                    [] () -> TUniteTable& { return WinAlternance::Unite(); },
                    LignesDe(&WinAlternance::Unite, WinAlternance::IndexCode, true),
                    {code, numerateur, {"FicPrAppPeriodesLiees", 260, &PeriodesDeLAlternance, {}}},
                    // The numerator first, then the code: a new alternation
                    // is every week and has no week of its own.
                    [](const std::vector<std::string>& t) {
                      // t[0] is the numerator (column 1) and t[1] the code (column 0). Creer has
                      // already passed the numerator through its column's validation, so it lies
                      // between 1 and the cycle; it is parsed here to obtain the number.
                      std::uint32_t v = 0;
                      return LireEntier(t[0], v) &&
                             WinAlternance::CreerAlternance(t[1], v, WinAlternance::ToutesLesSemaines,
                                                            TypeDomaineHebdomadaire{});
                    },
                    {1, 0}};
      // Runs on the alternation to delete, made current by SupprimerLigne, and returns the first
      // reason found. The closed-period and closed-course reasons come before the plain "assigned"
      // and "used" ones; in the other order, the general reason would hide the more precise one.
      a.Obstacle = []() -> const char* {
        // The number is taken before the walks below, whose callbacks look at the current records
        // of other tables and need it to compare with.
        const std::uint32_t n = WinAlternance::Unite().NumeroCourant();
        if (WinAlternance::EstAlternanceStandardCourante()) return "FicPrAppAlternanceParDefaut";
        if (WinRelationAlternancePeriodeCalendrier::AlternanceCouranteDansPeriodeCloturee())
          return "FicPrAppAlternanceLieeAPeriodeCloturee";
        if (AlternanceDansCoursClotures(n)) return "FicPrAppAlternanceLieeACoursCloturee";
        // The callback returns true at once, so the walk merely answers whether at least one
        // relation exists.
        if (WinRelationAlternancePeriodeCalendrier::ParcourirRelationsDAlternance(
                n, [] { return true; }))
          return "FicPrAppAlternanceAffecteePeriode";
        // A course holds it, or a course's link holds it as its own.
        if (WinCours::Unite().Parcourir(
                0, [n] { return WinCours::Unite().Tampon()->Alternance == n; }) ||
            WinRelationCoursRessource::Unite().Parcourir(
                0, [n] { return WinRelationCoursRessource::Unite().Tampon()->Alternance == n; }))
          return "FicPrAppAlternanceUtilisee";
        return nullptr;
      };
      a.Question = [] { return Traduire("FicPrAppConfirmerSuppressionAlternance"); };
      // Covers the same cases as the protections of the two editable columns: a standard
      // alternation or a frozen numerator.
      a.Secondaire = [](std::uint32_t n) {
        return Sur(WinAlternance::Unite(), n, [] { return WinAlternance::EstAlternanceStandardCourante(); }) ||
               NumerateurFige(n);
      };
      g.push_back(std::move(a));
    }
    // Weightings, in value order.
    {
      TColonneListe valeur{
          "FicPrAppCoefficients", 164,
          [](std::uint32_t n) {
            // The value is stored in thousandths and shown with a decimal comma: 1500 appears as
            // "1,5".
            return TextePonderation(WinPonderation::Unite().Valeur(n, &TPonderation::Valeur));
          },
          [](std::uint32_t n, const std::string& t) {
            // A refused value leaves everything else alone: the resources are marked and the lists
            // refreshed only after the table has taken the new value, so what they recompute or
            // show again is based on it.
            std::int32_t v = 0;
            if (!LirePonderation(t, v) || !WinPonderation::ModifierValeurPonderation(n, v))
              return false;
            // Every weighted figure of the resources may have changed.
            WinMAJRessource::MarquerToutesRessources();
            PonderationsModifiees();
            return true;
          },
          [](const std::string& t) {
            // Shares its parser with the setter, so a text admitted here can also be converted
            // there. The parsed value is discarded.
            std::int32_t v = 0;
            return LirePonderation(t, v);
          },
          "FicSaisieParametresEnListePonderationRefusee"};
      // The origin is tested before the default status, so a weighting that is both gives the
      // STS-Web reason.
      valeur.Protection = [](std::uint32_t n) -> const char* {
        if (PonderationDeSTSWEB(n)) return "FicPrAppPonderationVenantDeSTSWEB";
        if (EstParDefaut(WinPonderation::Unite(), n)) return "FicPrAppModifImpossiblePondDefaut";
        return nullptr;
      };
      // The default one is passed over; one from STS-Web always tells why.
      valeur.SauteEnchainee = [](std::uint32_t n) { return !PonderationDeSTSWEB(n); };
      valeur.Masque = "#.###";
      TGenreListe p{1, "FicParamGenerauxPonderations",
                    [] () -> TUniteTable& { return WinPonderation::Unite(); },
                    LignesDe(&WinPonderation::Unite, WinPonderation::IndexValeur, false),
                    {valeur},
                    DuPremier([](const std::string& t) {
                      // A new weighting refreshes and sorts the course list, but unlike a changed
                      // value it does not mark the resources.
                      std::int32_t v = 0;
                      if (!LirePonderation(t, v) || !WinPonderation::CreerPonderation(v, false))
                        return false;
                      PonderationsModifiees();
                      return true;
                    })};
      // The first test reads the buffer, so the weighting to delete must be the current record, as
      // SupprimerLigne arranges.
      p.Obstacle = []() -> const char* {
        if (WinPonderation::Unite().Tampon()->DepuisSTSWEB)
          return "FicPrAppSupprImpossiblePonderationVenantDeSTSWEB";
        // The mask asks three things in one call: bit 0 for the default weighting, then use by
        // courses and by course relations. Bit 0 is looked at first, so the default weighting is
        // refused as such even when courses use it.
        const std::uint32_t raisons = WinPonderation::Unite().Utilisations(
            1u | (1u << WinPonderation::BitCours) | (1u << WinPonderation::BitRelationsCours));
        if (raisons & 1u) return "FicPrAppSuppressionImpPondDefaut";
        if (raisons) return "FicPrAppSuppressionImpPondUtilisee";
        return nullptr;
      };
      p.Question = QuestionDe("FicPrAppConfirmerSuppressionPonderation");
      // The weightings the user may never change stay set apart, whatever
      // the access mode.
      p.Secondaire = [](std::uint32_t n) {
        return PonderationDeSTSWEB(n) || EstParDefaut(WinPonderation::Unite(), n);
      };
      p.SecondaireEnConsultation = true;
      g.push_back(std::move(p));
    }
    // Disciplines, in label order, the empty one left out.
    {
      TColonneListe libelle = Texte("FicPrAppLibelle", 250, &WinDiscipline::LibelleDiscipline,
                                    &WinDiscipline::ModifierLibelleDiscipline,
                                    "FicPrAppErreurSaisiLib");
      // With this set, SaisirCellule sends an empty label straight to the setter without
      // validating it, which lets the user clear a label.
      libelle.VideAccepte = true;
      libelle.LongueurMax = 15;
      // A new discipline is created from its code alone; its label is typed afterwards in the
      // second column.
      TGenreListe d{2, "FicParamGenerauxDisciplines",
                    [] () -> TUniteTable& { return WinDiscipline::Unite(); },
                    LignesDe(&WinDiscipline::Unite, WinDiscipline::IndexLibelleNom, true),
                    {Longueur(Texte("FicPrAppCode", 120, &WinDiscipline::NomDiscipline,
                                    &WinDiscipline::ModifierNomDiscipline),
                              8),
                     libelle},
                    DuPremier([](const std::string& t) { return WinDiscipline::CreerDiscipline(t); })};
      d.CleRefusCreation = "FicPrAppNomDejaDansListe";
      d.Obstacle = []() -> const char* {
        return WinDiscipline::EstDisciplineUtilisee() ? "FicPrAppSupprImpDisUtilisee" : nullptr;
      };
      d.Question = QuestionDe("FicPrAppConfirmerSuppressionDiscipline");
      // The same test as in NombreDisciplinesInutilisees, over the same rows, so the number of red
      // rows agrees with that count.
      d.EnRouge = [](std::uint32_t n) { return !WinDiscipline::DisciplineUtilisee(n); };
      g.push_back(std::move(d));
    }
    // Levels, in the order of their numbers.
    {
      TColonneListe libelle = Texte("FicPrAppLibelles", 140, &WinNiveau::LibelleNiveau,
                                    [](std::uint32_t n, const std::string& t) {
                                      // The lists are refreshed only after the table has accepted
                                      // the label, so they read the new one.
                                      if (!WinNiveau::ModifierLibelleNiveau(n, t)) return false;
                                      NiveauRenomme();
                                      return true;
                                    },
                                    "FicPrAppNiveauDejaDansListe");
      // The seven levels of a new base never change; no label changes while
      // there are seven levels or fewer.
      libelle.Protection = [](std::uint32_t n) -> const char* {
        // The conditional applies to the whole "or": the cell is closed without a message if the
        // level is a default one, or if there are at most seven levels. With eight levels, the
        // added one can be renamed while the default ones stay closed. Labels matter beyond
        // display, since NumeroNiveauCourant recognises the seven levels by them.
        return EstParDefaut(WinNiveau::Unite(), n) || WinNiveau::NombreDeNiveaux() <= 7 ? ""
                                                                                       : nullptr;
      };
      libelle.LongueurMax = 10;
      TGenreListe n{3, "FicParamGenerauxNiveaux",
                    [] () -> TUniteTable& { return WinNiveau::Unite(); },
                    [] {
                      // The rows come from LignesNiveaux rather than from a table index because
                      // the level numbers are computed from the labels and not read from the
                      // records.
                      std::vector<std::uint32_t> lignes;
                      for (const TLigneNiveau& l : LignesNiveaux()) lignes.push_back(l.Niveau);
                      return lignes;
                    },
                    {libelle},
                    DuPremier([](const std::string& t) { return WinNiveau::CreerNiveau(t); })};
      n.CleRefusCreation = "FicPrAppNiveauDejaDansListe";
      n.Obstacle = []() -> const char* {
        return WinNiveau::EstNiveauCourantParDefaut() ? "FicPrAppSuppressionNiveauImpossible"
                                                       : nullptr;
      };
      // A used level may go: the question tells it first.
      n.Question = [] {
        // Use by teachers counts only when the user's parameter AfficherRepartition is set. The
        // default status is not in the mask, since the obstacle above has already refused the
        // default levels.
        std::uint32_t masque = (1u << WinNiveau::BitMEF) | (1u << WinNiveau::BitClasses) |
                               (1u << WinNiveau::BitGroupes) | (1u << WinNiveau::BitStructures);
        if (WinParametreUtilisateur::Parametres().AfficherRepartition)
          masque |= 1u << WinNiveau::BitProfesseurs;
        const std::string avant =
            WinNiveau::Unite().Utilisations(masque) ? Traduire("FicPrAppNiveauUtilise") + "\r\n" : "";
        return avant + Traduire("FicPrAppConfirmerSuppression") + " " +
               Traduire("FicPrAppConfirmerSuppressionNiveau");
      };
      n.Secondaire = [](std::uint32_t l) { return EstParDefaut(WinNiveau::Unite(), l); };
      // A typed text reaches the first level in label order whose label is
      // not below it (its first ten characters), shown where the numbers
      // put it; the last row when there is none.
      n.Chercher = [](const std::string& texte) {
        const std::string t = texte.substr(0, 10);
        const std::vector<TLigneNiveau> lignes = LignesNiveaux();
        // The rows are in number order, not label order, so the whole list is scanned and the
        // smallest label not below the text is kept. With rows D, B, CE and "C" typed, D is taken
        // first, B is below, and CE replaces D: row 2 is returned. An empty list gives -1.
        int trouvee = -1;
        for (std::size_t r = 0; r < lignes.size(); ++r)
          if (ComparerTexteLocale(lignes[r].Libelle, t, true) >= 0 &&
              (trouvee < 0 ||
               ComparerTexteLocale(lignes[r].Libelle,
                                   lignes[static_cast<std::size_t>(trouvee)].Libelle, true) < 0))
            trouvee = static_cast<int>(r);
        return trouvee >= 0 ? trouvee : static_cast<int>(lignes.size()) - 1;
      };
      g.push_back(std::move(n));
    }
    // Modalities, in code order without the first (the empty code); the
    // default one's code never changes.
    {
      TColonneListe code = Texte(
          "FicPrAppTitreCode", 70, &WinModalite::CodeModalite,
          [](std::uint32_t n, const std::string& t) {
            // The sort is requested only after the code has really changed, since the courses
            // sorted by modality are ordered by what that column shows.
            if (!WinModalite::ModifierCodeModalite(n, t)) return false;
            WinTri::DemanderTriCoursSelonColonnes({ColonneCoursModalite});
            return true;
          },
          "FicPrAppValeurDejaDansListe");
      code.Protection = [](std::uint32_t n) -> const char* {
        // The default modality is recognised by its code, compared with the translated text.
        // Letting that code be edited would make the modality unrecognisable here and in
        // Secondaire below.
        return WinModalite::CodeModalite(n) == Traduire("FicPrAppModaliteCG")
                   ? "FicPrAppImpossibleModifModalite"
                   : nullptr;
      };
      code.SauteEnchainee = [](std::uint32_t) { return true; };
      code.LongueurMax = 2;
      TColonneListe libelle = Texte("FicPrAppTitreLibelle", 160, &WinModalite::LibelleModalite,
                                    &WinModalite::ModifierLibelleModalite,
                                    "FicPrAppValeurDejaDansListe");
      libelle.VideAccepte = true;
      libelle.LongueurMax = 15;
      TGenreListe m{4, "FicParamGenerauxTitreModalite",
                    [] () -> TUniteTable& { return WinModalite::Unite(); },
                    LignesDe(&WinModalite::Unite, WinModalite::IndexCode, true),
                    {code, libelle},
                    DuPremier([](const std::string& t) { return WinModalite::CreerModalite(0, t, ""); })};
      // The default status is tested first, so a default modality that is also used gives the
      // default reason. Both tests work on the current record.
      m.Obstacle = []() -> const char* {
        if (WinModalite::EstModaliteCouranteParDefaut()) return "FicPrAppSupprImpModDefaut";
        if (WinModalite::Unite().Utilisations(1u << WinModalite::BitCours))
          return "FicPrAppSupprImpModUtilise";
        return nullptr;
      };
      m.Question = QuestionDe("FicPrAppConfirmerSuppressionModalite");
      m.Secondaire = [](std::uint32_t n) {
        return WinModalite::CodeModalite(n) == Traduire("FicPrAppModaliteCG");
      };
      g.push_back(std::move(m));
    }
    // Absence reasons, in label order; a new one is administrative and silver.
    {
      TColonneListe libelle = Texte("FicPrAppLibelle", 250, &WinMotifAbsence::LibelleMotifAbsence,
                                    &WinMotifAbsence::ModifierLibelleMotifAbsence);
      libelle.Protection = [](std::uint32_t n) -> const char* {
        return EstParDefaut(WinMotifAbsence::Unite(), n) ? "FicPrAppModifLibelleAbsenceImpParDefaut"
                                                         : nullptr;
      };
      libelle.LongueurMax = 25;
      // The colour, chosen in the colour dialog.
      TColonneListe couleur{"FicPrAppCouleur", 30, [](std::uint32_t) { return std::string(); }, {}};
      couleur.Couleur = [](std::uint32_t n) { return WinMotifAbsence::CouleurMotifAbsence(n); };
      // The writing function works on the current reason, so the row's record is made current
      // through Sur and the colour travels in the capture.
      couleur.EcrireCouleur = [](std::uint32_t n, std::uint32_t c) {
        return Sur(WinMotifAbsence::Unite(), n,
                   [c] { return WinMotifAbsence::ModifierCouleurMotifAbsenceCourant(c); });
      };
      // Personal or administrative, changed by entering the cell.
      TColonneListe statut{"FicPrAppStatut", 110, [](std::uint32_t n) {
                             return Sur(WinMotifAbsence::Unite(), n, [] {
                               return Traduire(WinMotifAbsence::Unite().Tampon()->StatutMotif ==
                                                       WinMotifAbsence::Personnel
                                                   ? "FicPrAppPersonnel"
                                                   : "FicPrAppAdministratif");
                             });
                           },
                           {}};
      // EntrerCellule calls this as soon as the cell is entered, so no text is typed and the
      // column needs no setter. The current status is read and the opposite one written.
      statut.Basculer = [](std::uint32_t n) {
        return Sur(WinMotifAbsence::Unite(), n, [] {
          const bool personnel =
              WinMotifAbsence::Unite().Tampon()->StatutMotif == WinMotifAbsence::Personnel;
          return WinMotifAbsence::ModifierStatutMotifAbsenceCourant(
              personnel ? WinMotifAbsence::Administratif : WinMotifAbsence::Personnel);
        });
      };
      // Column 0 is the colour, so the creation order {1} takes the new row's text from the label
      // column.
      TGenreListe a{5, "FicParamGenerauxMotifsDesAbsences",
                    [] () -> TUniteTable& { return WinMotifAbsence::Unite(); },
                    LignesDe(&WinMotifAbsence::Unite, WinMotifAbsence::IndexLibelle, false),
                    {couleur, libelle, statut},
                    DuPremier([](const std::string& t) {
                      return WinMotifAbsence::CreerMotifAbsence(0xC0C0C0, WinMotifAbsence::Administratif,
                                                                t);
                    }),
                    {1}};
      a.CleRefusCreation = "FicPrAppNomDejaDansListe";
      // The argument selects what is tested, as the returned messages show: 1 for a default
      // reason, 2 for one given to absences. The default status is reported first.
      a.Obstacle = []() -> const char* {
        if (WinMotifAbsence::UtilisationsMotifAbsenceCourant(1))
          return "WinAbsenceSuppressionImpossibleParDefaut";
        if (WinMotifAbsence::UtilisationsMotifAbsenceCourant(2)) return "WinAbsenceSuppressionImpossible";
        return nullptr;
      };
      a.Question = [] { return Traduire("WinAbsenceConfirmerSuppression"); };
      a.Secondaire = [](std::uint32_t n) { return EstParDefaut(WinMotifAbsence::Unite(), n); };
      g.push_back(std::move(a));
    }
    // Course labels, in label order; the three of a new base never change.
    {
      TColonneListe libelle = Texte("FicPrAppTitreLibelleCours", 280,
                                    &WinLibelleCours::LibelleLibelleCours,
                                    &WinLibelleCours::ModifierLibelleLibelleCours);
      libelle.Protection = [](std::uint32_t n) -> const char* {
        return EstParDefaut(WinLibelleCours::Unite(), n)
                   ? "WinLibelleCoursModificationImpossibleParDefaut"
                   : nullptr;
      };
      libelle.LongueurMax = 20;
      TGenreListe l{7, "FicParamGenerauxLibellesCours",
                    [] () -> TUniteTable& { return WinLibelleCours::Unite(); },
                    LignesDe(&WinLibelleCours::Unite, WinLibelleCours::IndexLibelle, false),
                    {libelle},
                    DuPremier([](const std::string& t) { return WinLibelleCours::CreerLibelleCours(t); })};
      l.CleRefusCreation = "FicPrAppNomDejaDansListe";
      l.Obstacle = []() -> const char* {
        if (WinLibelleCours::ObstaclesSuppressionLibelleCoursCourant(1))
          return "WinLibelleCoursSuppressionImpossibleParDefaut";
        // The courses carry their label without telling the labels' table.
        const std::uint32_t n = WinLibelleCours::Unite().NumeroCourant();
        // Either answer is enough to refuse, and the walk over the courses is made only when the
        // first test finds no use.
        if (WinLibelleCours::ObstaclesSuppressionLibelleCoursCourant(2) ||
            WinCours::Unite().Parcourir(0, [n] { return WinCours::Unite().Tampon()->LibelleCours == n; }))
          return "WinlibelleCoursSupprImpModUtilise";
        return nullptr;
      };
      l.Question = [] { return Traduire("WinLibelleCoursConfirmerSuppression"); };
      l.Secondaire = [](std::uint32_t n) { return EstParDefaut(WinLibelleCours::Unite(), n); };
      g.push_back(std::move(l));
    }
    // The establishment's sites, in name order: the default one keeps its
    // name; a new one is silver and has a journey of no time to and from
    // every other site.
    {
      TColonneListe couleur{"FicPrAppCouleur", 30, [](std::uint32_t) { return std::string(); }, {}};
      couleur.Couleur = [](std::uint32_t n) { return WinSite::CouleurSite(n); };
      couleur.EcrireCouleur = [](std::uint32_t n, std::uint32_t c) {
        return WinSite::ModifierCouleurSite(n, c);
      };
      TColonneListe nom = Texte("FicPrappSites", 250, &WinSite::NomSite,
                                [](std::uint32_t n, const std::string& t) {
                                  // The course and room sorts depend on the site's name, so they
                                  // are requested after the table has accepted it, not before.
                                  if (!WinSite::ModifierNomSite(n, t)) return false;
                                  SitesModifies();
                                  return true;
                                });
      nom.Protection = [](std::uint32_t n) -> const char* {
        // The default site's name is refused without a message. Only this column carries the
        // protection, so its colour can still be changed.
        return EstParDefaut(WinSite::Unite(), n) ? "" : nullptr;
      };
      nom.SauteEnchainee = [](std::uint32_t) { return true; };
      nom.LongueurMax = 30;
      TGenreListe l{GenreSites, "FicPrappSites", [] () -> TUniteTable& { return WinSite::Unite(); },
                    LignesDe(&WinSite::Unite, WinSite::IndexNom, false),
                    {couleur, nom},
                    DuPremier([](const std::string& t) {
                      // The order matters: the journeys are made for the current site, which is
                      // the one just created. If the name is refused, no journey is made and the
                      // settings stay as they were.
                      if (!WinSite::CreerSite(t, WinSite::CouleurParDefaut)) return false;
                      WinTrajetSite::CreerTrajetsDuSiteCourant();
                      // Two sites: the changes between them are managed.
                      TParametresSites& p = WinPreference::InfosBaseCourante().ParametresSites;
                      // Applies only on passing to exactly two sites with the mode at 0, which
                      // becomes 1. A third site leaves the mode as it stands, and a mode other
                      // than 0 is not overwritten.
                      if (p.ModeChangementSite == 0 && WinSite::NombreDeSites() == 2)
                        p.ModeChangementSite = 1;
                      SitesModifies();
                      return true;
                    }),
                    {1}};
      l.CleRefusCreation = "FicPrAppNomDejaDansListe";
      // The table's own EstParDefaut answers for the current record. This record sets no Question,
      // so once past this obstacle SupprimerLigne goes straight to the deletion.
      l.Obstacle = []() -> const char* {
        return WinSite::Unite().EstParDefaut() ? "FicPrAppSuppressionImpossibleSiteParDefaut"
                                               : nullptr;
      };
      // Deleted without a question (the courses and rooms lose the site);
      // one site left: no changes of site to manage.
      l.ApresSuppression = [](std::uint32_t) {
        // The deleted site is already out of the count. Going from two sites to one sets the mode
        // to 0; going from three to two leaves a mode other than 0 unchanged and turns 0 into 1.
        TParametresSites& p = WinPreference::InfosBaseCourante().ParametresSites;
        if (WinSite::NombreDeSites() < 2)
          p.ModeChangementSite = 0;
        else if (p.ModeChangementSite == 0)
          p.ModeChangementSite = 1;
        SitesModifies();
      };
      l.Secondaire = [](std::uint32_t n) { return EstParDefaut(WinSite::Unite(), n); };
      g.push_back(std::move(l));
    }
    g.push_back(ListeFamilles(6, WinFamille::FamMatiere, "FicParamGenerauxFamillesMatiere"));
    g.push_back(ListeFamilles(16, WinFamille::FamProfesseur, "FicParamGenerauxFamillesProf"));
    g.push_back(ListeFamilles(17, WinFamille::FamEleve, "FicParamGenerauxFamillesEleve"));
    {
      // Rows and creation depend on FamilleDesSousFamilles, a shared variable holding the chosen
      // family's number, 0 for none. It is read at each call, so the same record serves whichever
      // family is chosen, but whoever changes it must ask for the rows again.
      TGenreListe s{GenreSousFamilles, "FicSaisieParametresEnListeSousFamilles",
                    [] () -> TUniteTable& { return WinSousFamille::Unite(); },
                    [] {
                      std::vector<std::uint32_t> lignes;
                      // Without a chosen family the list is simply empty, and the walk is not
                      // started.
                      if (FamilleDesSousFamilles)
                        WinSousFamille::ParcourirSousFamillesDeFamille(FamilleDesSousFamilles, [&] {
                          lignes.push_back(WinSousFamille::Unite().NumeroCourant());
                          return false;
                        });
                      return lignes;
                    },
                    {Longueur(Texte("FicPrAppRubriques", 200, &WinSousFamille::NomSousFamille,
                                    &WinSousFamille::ModifierNomSousFamille),
                              9)},
                    DuPremier([](const std::string& t) {
                      // The family is tested here too, so that this callback refuses on its own
                      // even when it is called without going through CreationOuverte.
                      return FamilleDesSousFamilles != 0 &&
                             WinSousFamille::CreerSousFamille(t, FamilleDesSousFamilles);
                    })};
      s.CleRefusCreation = "FicPrAppNomDejaDansListe";
      // No new sub-family while no family is chosen.
      s.CreationOuverte = [] { return FamilleDesSousFamilles != 0; };
      // Asked as the user chose to be asked, as a family's deletion.
      s.QuestionSelonPreference = true;
      // Sub-families in use can be deleted: the question then begins by saying that their
      // assignments go with them.
      s.Question = [] {
        const std::string q = Traduire("FicParametreGenerauxSuppressionSousFamille");
        return WinSousFamille::EstSousFamilleUtilisee()
                   ? Traduire("FicParametreGenerauxRefSousFamParRelation") + "\n" + q
                   : q;
      };
      g.push_back(std::move(s));
    }
    // The window's kinds join the same registry, numbered from 100 upwards by GenreEdition, apart
    // from the small numbers written out above. The vector is a temporary returned by value, so
    // its elements can be moved out.
    for (TGenreListe& e : WinLstEdition::Genres()) g.push_back(std::move(e));
    return g;
  }();
  return genres;
}

}  // namespace

// Removes spaces at both ends and keeps those inside: "  a b " gives "a b". Tabs and other blanks
// are kept. A text of spaces alone gives an empty text; past that test a last non-space character
// must exist, so the length computed below is valid.
std::string Ebarbe(const std::string& texte) {
  const std::size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// The table answers for its current record, so the question is asked through Sur with the wanted
// number.
bool EstParDefaut(TUniteTable& unite, std::uint32_t numero) {
  return Sur(unite, numero, [&unite] { return unite.EstParDefaut(); });
}

// Returns nullptr for an unknown number, which the caller must test. The pointer aims into the
// static vector, so it stays valid; if two records had the same number, the first would be
// returned.
const TGenreListe* GenreDeListe(std::int32_t genre) {
  for (const TGenreListe& g : Genres())
    if (g.Genre == genre) return &g;
  return nullptr;
}

// Decides what entering a cell does. Ecrite means here that the cell is open for editing, with
// nothing written yet; Basculee means the change is already made and signalled; Passee and Refusee
// leave the base unchanged. SaisirCellule and SaisirCouleur go through it first, so protection
// applies to texts and colours alike.
TIssueSaisie EntrerCellule(const TGenreListe& genre, std::uint32_t numero, int colonne) {
  if (numero == 0 || colonne < 0 || colonne >= static_cast<int>(genre.Colonnes.size()))
    return TIssueSaisie::Refusee;
  const TColonneListe& c = genre.Colonnes[static_cast<std::size_t>(colonne)];
  // A column with no setter, no toggle and no colour setter is for display, such as the periods
  // linked to an alternation.
  if (!c.Ecrire && !c.Basculer && !c.EcrireCouleur) return TIssueSaisie::Refusee;
  if (const char* cle = c.Protection ? c.Protection(numero) : nullptr) {
    // Reached by going on from the row before: passed over without a word.
    if (SaisieEnchainee && c.SauteEnchainee && c.SauteEnchainee(numero)) return TIssueSaisie::Passee;
    // An empty key means a refusal without explanation. Otherwise the optional second key adds a
    // second line to the message.
    if (*cle)
      Informer(c.CleProtection2 ? Traduire(cle) + "\r\n" + Traduire(c.CleProtection2)
                                : Traduire(cle));
    return TIssueSaisie::Refusee;
  }
  if (c.Basculer) {
    // A toggle that the table refuses does not mark the base as modified.
    if (!c.Basculer(numero)) return TIssueSaisie::Refusee;
    WinFichier::SignalerBaseModifiee();
    return TIssueSaisie::Basculee;
  }
  return TIssueSaisie::Ecrite;
}

// A column without a validator admits any text. The refusal message is shown here, so callers just
// give up without adding one.
bool TexteAdmis(const TColonneListe& c, const std::string& texte) {
  if (!c.Valide || c.Valide(texte)) return true;
  Informer(c.CleRefus2 ? Traduire(c.CleRefus) + "\r\n" + Traduire(c.CleRefus2)
                       : Traduire(c.CleRefus));
  return false;
}

// Returns true only if the colour was written. The index can be used without another check because
// EntrerCellule has already verified it.
bool SaisirCouleur(const TGenreListe& genre, std::uint32_t numero, int colonne,
                   std::uint32_t couleur) {
  if (EntrerCellule(genre, numero, colonne) != TIssueSaisie::Ecrite) return false;
  const TColonneListe& c = genre.Colonnes[static_cast<std::size_t>(colonne)];
  if (!c.EcrireCouleur || !c.EcrireCouleur(numero, couleur)) return false;
  WinFichier::SignalerBaseModifiee();
  return true;
}

// Goes through protection, trimming, comparison, validation and writing, in that order, and each
// step can end the entry. The base is marked as modified only when the setter has accepted the
// text.
TIssueSaisie SaisirCellule(const TGenreListe& genre, std::uint32_t numero, int colonne,
                           const std::string& brut) {
  const TIssueSaisie entree = EntrerCellule(genre, numero, colonne);
  if (entree != TIssueSaisie::Ecrite) return entree;
  const TColonneListe& c = genre.Colonnes[static_cast<std::size_t>(colonne)];
  // EntrerCellule also opens colour columns, which have no text setter; calling an empty
  // std::function would throw.
  if (!c.Ecrire) return TIssueSaisie::Refusee;
  const std::string texte = Ebarbe(brut);
  // The comparison is on displayed text, not on value. Retyping "1,5" over "1,5" changes nothing,
  // whereas "1.5" or "1,500" differs as text and goes on to the setter. An unchanged cell shows no
  // message and does not mark the base.
  if (c.Lire(numero) == texte) return TIssueSaisie::Inchangee;
  if (texte.empty() && !c.VideAccepte) {
    Informer(Traduire(c.CleRefusTable));
    return TIssueSaisie::Refusee;
  }
  // Empty text skips validation: at this point the column is known to accept it.
  if (!texte.empty() && !TexteAdmis(c, texte)) return TIssueSaisie::Refusee;
  if (!c.Ecrire(numero, texte)) {
    Informer(Traduire(c.CleRefusTable));
    return TIssueSaisie::Refusee;
  }
  WinFichier::SignalerBaseModifiee();
  return TIssueSaisie::Ecrite;
}

// The texts come in the order of OrdreCreation, one for each entry; another number of texts is
// refused. Each is trimmed and validated by its own column before the record's creator receives
// them all, so nothing is created from a partly valid row.
bool Creer(const TGenreListe& genre, const std::vector<std::string>& bruts) {
  if (!genre.Creer || bruts.size() != genre.OrdreCreation.size()) return false;
  if (genre.CreationOuverte && !genre.CreationOuverte()) return false;
  std::vector<std::string> textes;
  for (std::size_t i = 0; i < bruts.size(); ++i) {
    textes.push_back(Ebarbe(bruts[i]));
    // The i-th text belongs to the column named by the i-th entry: for alternations, {1, 0} makes
    // text 0 the numerator and text 1 the code.
    const TColonneListe& c = genre.Colonnes[static_cast<std::size_t>(genre.OrdreCreation[i])];
    if (textes.back().empty()) {
      // The first text is required even in a column that accepts empty text. An accepted empty
      // text stays in the vector, so the positions expected by the creator do not shift.
      if (c.VideAccepte && i > 0) continue;
      return false;
    }
    if (!TexteAdmis(c, textes.back())) return false;
  }
  if (!genre.Creer(textes)) {
    Informer(Traduire(genre.CleRefusCreation));
    return false;
  }
  WinFichier::SignalerBaseModifiee();
  return true;
}

// Refusals come in three stages: the record's own obstacle, the user's answer, then the table
// itself. The base is marked as modified and the follow-up run only when the table has really
// deleted the record.
bool SupprimerLigne(const TGenreListe& genre, std::uint32_t numero) {
  TUniteTable& unite = genre.Unite();
  const char* obstacle = nullptr;
  std::string question;
  // Obstacle and Question read the current record, so both are evaluated here, while the record is
  // positioned, and only their results are kept. The dialogs open afterwards, outside the
  // callback. The question is not built when an obstacle exists.
  unite.AppliquerA(numero, [&] {
    if (genre.Obstacle) obstacle = genre.Obstacle();
    if (!obstacle && genre.Question) question = genre.Question();
    return true;
  });
  if (obstacle) {
    Informer(Traduire(obstacle), genre.CleTitreObstacle);
    return false;
  }
  // Lists that do not follow the preference always show their question. For the others, the flag
  // passed to the dialog follows the user's Confirmer setting; either way the deletion needs mrYes
  // as the answer.
  const bool afficher =
      !genre.QuestionSelonPreference || WinParametreUtilisateur::Parametres().Confirmer;
  if (genre.Question &&
      VclDialogue::AfficherMessage(afficher, question, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // The table can still refuse after every check has passed, which gives a general message under
  // the "Suppression impossible" title.
  if (!unite.Supprimer(numero, false)) {
    Informer(Traduire("FicSaisieParametresEnListeSuppressionRefusee"),
             "FicPrAppSuppressionImpossible");
    return false;
  }
  // Called after the deletion, so that counts such as the number of sites no longer include the
  // record. The callback receives a number whose record is gone and must not read it.
  if (genre.ApresSuppression) genre.ApresSuppression(numero);
  WinFichier::SignalerBaseModifiee();
  return true;
}

// Converts a typed weighting to thousandths, with a comma or a point: "1,5" gives 1500, ",25"
// gives 250 and "2" gives 2000. More than three decimals are refused rather than rounded, as are
// "," alone, "0" and "1,2,3". The output is written only on success, so the caller's value
// survives a refusal.
bool LirePonderation(const std::string& texte, std::int32_t& milliemes) {
  const std::size_t virgule = texte.find_first_of(",.");
  // Without a separator virgule is npos, and substr then takes the whole text as the integer part.
  const std::string entiere = texte.substr(0, virgule);
  const std::string decimales = virgule == std::string::npos ? "" : texte.substr(virgule + 1);
  if ((entiere.empty() && decimales.empty()) || decimales.size() > 3) return false;
  std::int64_t e = 0, d = 0;
  const auto lire = [](const std::string& s, std::int64_t& v) {
    // A missing part counts as zero, which makes "2," and ",5" valid; the case where both are
    // missing was refused above.
    if (s.empty()) return true;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
    return erreur == std::errc{} && fin == s.data() + s.size() && v >= 0;
  };
  // The bound keeps the result within 32 bits: 2000000 with 999 thousandths gives 2000000999,
  // below the maximum of 2147483647.
  if (!lire(entiere, e) || !lire(decimales, d) || e > 2000000) return false;
  // Pads the decimals to thousandths according to how many were typed: "5" becomes 500 and "05",
  // read as 5 from two digits, becomes 50.
  for (std::size_t i = decimales.size(); i < 3; ++i) d *= 10;
  const std::int64_t v = e * 1000 + d;
  if (v <= 0) return false;
  milliemes = static_cast<std::int32_t>(v);
  return true;
}

std::string TextePonderation(std::int32_t milliemes) {
  std::string t = std::to_string(milliemes / 1000);
  const std::int32_t reste = milliemes % 1000;
  if (reste == 0) return t;
  // Adding 1000 keeps the leading zeros of the decimals. For 1050 the remainder is 50, "1050"
  // without its first digit is "050", and dropping the final zero gives "1,05". LirePonderation
  // reads the result back to the same value.
  std::string d = std::to_string(1000 + reste).substr(1);
  while (!d.empty() && d.back() == '0') d.pop_back();
  return t + "," + d;
}

namespace {

// The level number of the current level.
std::uint32_t NumeroNiveauCourant() {
  // A level is linked to its number by its label alone, compared with the seven translated labels
  // in their fixed order: the first gives 1, the seventh 7. The result 0 means an added level,
  // which LignesNiveaux numbers itself.
  const std::string libelle = WinNiveau::LibelleNiveauCourant();
  for (std::uint32_t k = 0; k < 7; ++k)
    if (libelle == Traduire(WinNiveau::ClesLibelles[k])) return k + 1;
  return 0;
}

}  // namespace

// Gives the levels with their numbers, sorted by number. Levels whose label is not one of the
// seven take 8, 9 and so on in label order: if the index yields an added level, the third standard
// one and another added one, they get 8, 3 and 9, and are returned as 3, 8, 9. These numbers are
// not stored, so adding or renaming a level can shift those from 8 upwards.
std::vector<TLigneNiveau> LignesNiveaux() {
  std::vector<TLigneNiveau> lignes;
  std::uint32_t suivant = 8;
  TUniteTable& u = WinNiveau::Unite();
  u.Parcourir(WinNiveau::IndexLibelle, [&] {
    std::uint32_t k = NumeroNiveauCourant();
    if (k == 0) k = suivant++;
    lignes.push_back({u.NumeroCourant(), k, std::string(WinNiveau::LibelleNiveauCourant())});
    return false;
  });
  // The sort is stable, so levels with the same number stay in label order.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TLigneNiveau& a, const TLigneNiveau& b) { return a.Numero < b.Numero; });
  return lignes;
}

// Goes from a record number to the level's computed number, with 0 when the record is not a level.
// Each call walks and sorts the levels again, so a loop is better served by a single call to
// LignesNiveaux.
std::uint32_t NumeroNiveauParDefaut(std::uint32_t niveau) {
  for (const TLigneNiveau& l : LignesNiveaux())
    if (l.Niveau == niveau) return l.Numero;
  return 0;
}

// The reverse lookup, from computed number to record. Number 0 stands for the default level, while
// an unknown number returns 0, which is no record.
std::uint32_t ChercherNiveauParNumero(std::uint32_t numero) {
  if (numero == 0) return WinNiveau::NumeroNiveauParDefaut();
  for (const TLigneNiveau& l : LignesNiveaux())
    if (l.Numero == numero) return l.Niveau;
  return 0;
}

// Uses the same rows as the disciplines list, without the first one in label order, so that one is
// not counted.
std::uint32_t NombreDisciplinesInutilisees() {
  std::uint32_t n = 0;
  for (std::uint32_t d : LignesDe(&WinDiscipline::Unite, WinDiscipline::IndexLibelleNom, true)())
    if (!WinDiscipline::DisciplineUtilisee(d)) ++n;
  return n;
}

// The denominator of the alternations. A setting of zero or less is replaced by 36, so the result
// is at least 1 and the range from 1 to the cycle is never empty.
std::uint32_t Cycle() {
  const std::int32_t n = WinPreference::InfosBaseCourante().DenominateurAlternance;
  return n > 0 ? static_cast<std::uint32_t>(n) : 36;
}

// Gives a standard alternation its share of the cycle. With n = 35, Q, Q1, Q2 and S1 give 18 and
// S2 gives 17; T1 and T2 give 12 and T3 gives 11, so the three thirds add up to 35; T12 gives 24,
// T13 and T23 give 23. The roundings are arranged so that S1 with S2, and T1 with T2 and T3, cover
// the cycle exactly.
std::uint32_t NumerateurPourCycle(std::string_view code, std::uint32_t ancien, std::uint32_t n) {
  struct TPart {
    const char* Cle;
    std::uint32_t (*Numerateur)(std::uint32_t n);
  };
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
  for (const TPart& p : Parts)
    if (code == Traduire(p.Cle)) return p.Numerateur(n);
  // Any other code keeps its old numerator, lowered to the cycle if it exceeds it: 20 stays 20 for
  // a cycle of 35, while 36 becomes 35.
  return std::min(ancien, n);
}

// To be run after the cycle has changed. The record numbers are all collected before the first
// write, so changing a record does not disturb the walk; the first alternation in code order is
// included here, unlike in the settings list.
void RecalculerNumerateurs() {
  const std::uint32_t n = Cycle();
  for (std::uint32_t numero : LignesDe(&WinAlternance::Unite, WinAlternance::IndexCode, false)()) {
    const std::uint32_t ancien = WinAlternance::NumerateurAlternance(numero);
    const std::uint32_t nouveau =
        NumerateurPourCycle(WinAlternance::CodeAlternance(numero), ancien, n);
    // Records whose numerator is already right are not written again.
    if (nouveau != ancien) WinAlternance::ModifierNumerateurAlternance(numero, nouveau);
  }
}

// The dialog is supplied from outside through the Services hook declared in Initialiser. While
// none is installed, the result is false, the same as for a choice not made.
bool ChoisirPonderation(std::uint32_t& ponderation, bool avecNouveau) {
  return Services.ChoisirPonderation && Services.ChoisirPonderation(ponderation, avecNouveau);
}

namespace {

// The pop-up's object of the alternations: "Nouveau" opens their settings
// page.
constexpr std::uint8_t ObjetNouveauAlternances = 1;
// The establishment types': "Nouveau" opens their reference list.
constexpr std::uint8_t ObjetNouveauGenresEtablissement = 15;

// A choice in the pop-up's plain list: its caption, "Fermer", its columns,
// the rows' texts; "Nouveau" opening the settings page of object `objet`
// (0: none), after which the rows are counted again by `recompter`. The row
// chosen (from 0), -1 when cancelled.
std::int64_t ChoisirLigne(const char* cleTitre, const std::vector<std::pair<std::string, int>>& colonnes,
                          std::uint32_t nombre,
                          std::function<std::string(std::uint32_t ligne, std::size_t colonne)> texte,
                          std::function<std::uint32_t(const std::string&)> parseur = {},
                          std::uint8_t objet = 0, std::function<std::uint32_t()> recompter = {},
                          const char* cleFermer = "FicPrAppBoutonFermer") {
  namespace AR = WinAffRessource;
  // A missing dialog or an empty list counts as cancelled, so callers have a single negative
  // result to handle.
  if (!AR::ServicesModification.Choisir || nombre == 0) return -1;
  AR::TChoixParametre choix;
  choix.Titre = Traduire(cleTitre);
  choix.TexteAnnuler = Traduire(cleFermer);
  choix.Colonnes = colonnes;
  choix.NombreLignes = nombre;
  choix.Texte = std::move(texte);
  choix.Parseur = std::move(parseur);
  choix.ObjetNouveau = objet;
  choix.Recompter = std::move(recompter);
  const std::uint32_t r = AR::ServicesModification.Choisir(choix);
  // The dialog numbers the rows from 1 and returns 0 when cancelled, while callers count from 0.
  // The upper bound is asked for after the dialog, because "Nouveau" may have changed the number
  // of rows while it was open.
  return r == 0 || r > AR::NombreDeLignes(choix) ? -1 : static_cast<std::int64_t>(r) - 1;
}

}  // namespace

// Borrows the columns, texts and row count prepared for the resources' own choice of discipline.
// One is added back to the row because DisciplineDuChoix counts from 1. The caller's value changes
// only when a discipline is found.
bool ChoisirDiscipline(std::uint32_t& discipline) {
  namespace AR = WinAffRessource;
  const AR::TChoixParametre d = AR::ChoixDisciplines(std::string());
  const std::int64_t r = ChoisirLigne("FicRessoDisciplines", d.Colonnes, d.NombreLignes, d.Texte, d.Parseur,
                                      d.ObjetNouveau, d.Recompter);
  if (r < 0) return false;
  const std::uint32_t choisie = AR::DisciplineDuChoix(static_cast<std::uint32_t>(r) + 1);
  if (choisie == 0) return false;
  discipline = choisie;
  return true;
}

// For example "Q1 = 18/36": the code, its numerator and the current cycle.
std::string TexteChoixAlternance(std::uint32_t alternance) {
  return WinAlternance::CodeAlternance(alternance) + " = " +
         std::to_string(WinAlternance::NumerateurAlternance(alternance)) + "/" + std::to_string(Cycle());
}

// The caller receives a record number, including for the "none" row, which gives the first
// alternation in code order and not 0.
bool ChoisirAlternance(std::uint32_t& alternance) {
  // Every alternation in code order, again after "Nouveau".
  auto toutes = std::make_shared<std::vector<std::uint32_t>>();
  // The row texts and the recount share one vector through the shared pointer, so after "Nouveau"
  // the texts come from the refreshed rows. Both functions are stored in the choice, and the
  // shared pointer keeps the vector alive for them.
  const auto compter = [toutes] {
    *toutes = LignesDe(&WinAlternance::Unite, WinAlternance::IndexCode, false)();
    return static_cast<std::uint32_t>(toutes->size());
  };
  if (compter() == 0) return false;
  // The first in code order is the default alternation: the row of none.
  const std::int64_t r = ChoisirLigne(
      "FicPrAppAlternances", {{"1", 130}}, static_cast<std::uint32_t>(toutes->size()),
      [toutes](std::uint32_t ligne, std::size_t) {
        // Guards the index, since the row asked for may no longer exist once the rows have been
        // counted again.
        if (ligne >= toutes->size()) return std::string();
        return ligne == 0 ? Traduire("FicPrAppAucune") : TexteChoixAlternance((*toutes)[ligne]);
      },
      {}, ObjetNouveauAlternances, compter);
  // Checked against the vector as it stands after the dialog, before it is used as an index.
  if (r < 0 || static_cast<std::size_t>(r) >= toutes->size()) return false;
  alternance = (*toutes)[static_cast<std::size_t>(r)];
  return true;
}

// The row number is itself the modality's value, from 0 for none to 5 for extra. Reordering the
// keys would change what the returned values mean, and the count of 6 passed below must match the
// number of keys.
bool ChoisirModalite(std::uint8_t& modalite) {
  static const char* const Cles[] = {"FicPrAppAucune", "FicPrAppModaliteSansCode",
                                     "FicPrAppModaliteObligatoireCode", "FicPrAppModaliteFacultativeCode",
                                     "FicPrAppModaliteNormaleCode", "FicPrAppModaliteExtraCode"};
  const std::int64_t r = ChoisirLigne("FicPrAppModalitesDElection", {{"1", 140}}, 6,
                                      [](std::uint32_t ligne, std::size_t) { return Traduire(Cles[ligne]); });
  if (r < 0) return false;
  modalite = static_cast<std::uint8_t>(r);
  return true;
}

// No row list is kept: a row is turned into a record by its rank in the label index each time it
// is shown. The choice below must use the same index, or the record returned would not be the one
// displayed.
bool ChoisirGenreEtablissement(std::uint32_t& genre) {
  auto& u = WinGenreEtablissement::Unite();
  if (!u.Handle()) return false;
  // Rows count from 0 and ranks from 1, hence the added one. A type without a label is shown as
  // "(aucun)".
  const std::int64_t r = ChoisirLigne(
      "FicParametreEtablissementIdentiteTypesEtablissement", {{"1", 140}}, u.Nombre(),
      [&u](std::uint32_t ligne, std::size_t) -> std::string {
        const std::string l =
            u.Valeur(Xi::NumeroAuRang(u.Handle(), ligne + 1, WinGenreEtablissement::IndexLibelle),
                     &TGenreEtablissement::Libelle);
        return l.empty() ? Traduire("WinAffVSPRofesseurAucun") : l;
      },
      {}, ObjetNouveauGenresEtablissement, [&u] { return u.Nombre(); }, "WinCoursBoutonFermer");
  if (r < 0) return false;
  const std::uint32_t choisi =
      Xi::NumeroAuRang(u.Handle(), static_cast<std::uint32_t>(r) + 1, WinGenreEtablissement::IndexLibelle);
  // When no record is found at that rank, the default type is returned, so a confirmed choice does
  // not give 0.
  genre = choisi != 0 ? choisi : WinGenreEtablissement::NumeroGenreEtablissementParDefaut();
  return true;
}

// Must run before the lists are used: the texts registered here provide their titles and messages,
// and also the codes compared with the base. It also declares the hook through which the weighting
// dialog is supplied; until that is filled, ChoisirPonderation returns false.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinPrApp);
  WinLstEdition::Initialiser();
  Crochets::Declarer("WinPrApp::Services", "zem_ui_lists", Services,
                     {ZEM_CROCHET(TServices, ChoisirPonderation, "FicCommandesModification")});
}

}  // namespace zem::WinPrApp
