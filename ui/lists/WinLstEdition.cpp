/*
 * Builds the descriptions of editable reference lists (grades, AHE, statuses, places, countries,
 * formations and so on) that a list window displays and edits. Genres assembles one TGenreListe
 * per kind, whose callbacks read the rows, write cells, create records and decide whether a
 * deletion is refused or merely confirmed. Generic helpers cover the one-label lists, and the
 * other kinds add their own columns or replace callbacks afterwards. The AHE lists also depend on
 * two shared variables, ProfesseursAHE for the teachers concerned and FiltreAHESCONET for the
 * filter. Initialiser registers the texts that the callbacks name by key.
 */
#include "model/relations/WinMAJRessource.h"
#include "ui/lists/WinLstEdition.h"

#include <string>
#include <utility>

#include "framework/Format.h"
#include "store/Comparai.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinProfesseur.h"
#include "framework/PagesDeCode.h"
#include "framework/Times.h"
#include "framework/Exceptions.h"
#include "framework/noyau/VclDialogue.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "store/Xi.h"

namespace zem::WinLstEdition {
namespace {

using Traduction::Traduire;
using WinPrApp::TColonneListe;
using WinPrApp::TGenreListe;

// Pairs of key and French text. The rest of the code handles only the keys, as plain strings, so a
// key changed here must be changed wherever it is quoted too; the compiler cannot notice a
// mismatch. The %s in FicListeMEFCreeDepuisGEP is filled by Format when the formation question is
// built.
const Traduction::TTexte TextesWinLstEdition[] = {
    {"FicLstEditionGrades", "Grades"},
    {"FicLstEditionModalitesAffectation", "Modalités d'affectation"},
    {"FicLstEditionModalitesService", "Modalités de service"},
    {"FicLstEditionFonctions", "Fonctions"},
    {"FicLstEditionNaturesSupport", "Natures de support"},
    {"FicLstEditionTypesEtablissement", "Types d'établissement"},
    {"FicLstEditionLieux", "Lieux"},
    {"FicLstEditionNationalites", "Pays et nationalités"},
    {"FicLstEditionFormation", "Formations"},
    {"FicLstEditionStatuts", "Statuts"},
    {"FicLstEditionEtablissementVS", "Établissements des services"},
    {"FicLstEditionRegimes", "Régimes"},
    {"FicLstEditionRegimesSortie", "Régimes de sortie"},
    {"FicLstEditionLibelle", "Libellé"},
    {"FicLstEditionNom", "Nom"},
    {"FicLstEditionStatutLibelle", "Libellé du statut"},
    {"FicLstEditionStatutTRMD", "TRMD"},
    {"FicLstEditionStatutProfesseurTRMDHint",
     "État du statut pour la remontée des données (titulaire, non titulaire ou aucun)"},
    {"WinAffProfesseurStatutTRMDDefinitif", "Titulaire"},
    {"WinAffProfesseurStatutTRMDProvisoire", "Non titulaire"},
    {"WinConstNomDejaDansListe", "Ce nom est déjà dans la liste."},
    {"FicLstEditionCode", "Code"},
    {"WinAffInfosEleveIdentPays", "Pays"},
    {"WinAffInfosEleveIdentNationalite", "Nationalité"},
    {"WinAffInfosEleveIdentRegimeSortieCode", "Code"},
    {"WinAffInfosEleveIdentRegimeSortieDescription", "Description"},
    {"WinAffInfosEleveIdentCode1", "Code 1"},
    {"WinAffInfosEleveIdentCode2", "Code 2"},
    {"FicLstSelectionModificationImpossible", "Modification impossible."},
    {"FicLstSelectionSuppressionImpossible", "Suppression impossible"},
    {"FicLstEditionModificationImpossibleGrade", "Ce grade existe déjà."},
    {"FicLstSelectionModificationImpossibleMAff", "Cette modalité d'affectation existe déjà."},
    {"FicLstSelectionModificationImpossibleMService", "Cette modalité de service existe déjà."},
    {"FicLstSelectionModificationImpossibleFonction",
     "Cette fonction existe déjà ou ne peut pas être modifiée."},
    {"FicLstSelectionModificationImpossibleNature", "Cette nature de support existe déjà."},
    {"FicLstSelectionModificationImpossibleTypeEtab",
     "Ce type d'établissement existe déjà ou ne peut pas être modifié."},
    {"FicLstSelectionModificationImpossibleEtablissementVS", "Cet établissement existe déjà."},
    {"FicLstSelectionModificationImpossibleStatut", "Ce statut existe déjà."},
    {"FicLstSelectionRefGradeParDefaut", "Ce grade est un grade par défaut."},
    {"FicLstSelectionRefModaliteAffectationParDefaut",
     "Cette modalité d'affectation est une modalité par défaut."},
    {"FicLstSelectionRefModaliteServiceParDefaut",
     "Cette modalité de service est une modalité par défaut."},
    {"FicLstSelectionRefFonctionProfParDefaut", "Cette fonction est une fonction par défaut."},
    {"FicLstSelectionRefNatureSupportParDefaut",
     "Cette nature de support est une nature par défaut."},
    {"FicLstSelectionRefGenreEtablissementParDefaut",
     "Ce type d'établissement est un type par défaut."},
    {"FicLstSelectionRefEtablissementVSParDefaut", "Cet établissement est l'établissement par défaut."},
    {"FicLstSelectionRefStatutParDefaut", "Ce statut est un statut par défaut."},
    {"FicLstSelectionRefGradeParInfosProfesseur",
     "Ce grade est utilisé dans les renseignements administratifs d'un professeur."},
    {"FicLstSelectionRefModaliteAffectationParInfosProfesseur",
     "Cette modalité d'affectation est utilisée dans les renseignements administratifs d'un "
     "professeur."},
    {"FicLstSelectionRefModaliteServiceParInfosProfesseur",
     "Cette modalité de service est utilisée dans les renseignements administratifs d'un "
     "professeur."},
    {"FicLstSelectionSuppressionImpossibleTypeEtab",
     "Ce type d'établissement est celui d'un établissement."},
    {"FicLstSelectionRefEtablissementVSParProfesseur",
     "Cet établissement est celui du service d'un professeur."},
    {"FicLstSelectionRefStatutParProfesseur", "Ce statut est celui d'un professeur."},
    {"FicLstSelectionSupprimerGrade", "Voulez-vous supprimer ce grade ?"},
    {"FicLstSelectionSupprimerMAff", "Voulez-vous supprimer cette modalité d'affectation ?"},
    {"FicLstSelectionSupprimerMservice", "Voulez-vous supprimer cette modalité de service ?"},
    {"FicLstSelectionSupprimerFonction", "Voulez-vous supprimer cette fonction ?"},
    {"FicLstSelectionSupprimerNatureSupport", "Voulez-vous supprimer cette nature de support ?"},
    {"FicLstSelectionSupprimerGenreEtab", "Voulez-vous supprimer ce type d'établissement ?"},
    {"FicLstSelectionSupprimerEtablissementVS", "Voulez-vous supprimer cet établissement ?"},
    {"FicLstSelectionSupprimerStatut", "Voulez-vous supprimer ce statut ?"},
    {"WinAffInfosEleveIdentLieuUtiliseDansFicheDUnEleve",
     "Ce lieu est utilisé dans la fiche d'un élève."},
    {"WinAffInfosEleveIdentLieuUtiliseDansFicheDUnEleveGEP",
     "Ce lieu est utilisé dans la fiche d'un élève importé."},
    {"WinAffInfosEleveIdentLieuConfirmerSuppressionLieu", "Voulez-vous supprimer ce lieu ?"},
    {"FicLstSelectionRefPaysParEleve", "Ce pays est utilisé dans la fiche d'un élève."},
    {"FicLstSelectionSupprimerPays", "Voulez-vous supprimer ce pays ?"},
    {"FicLstSelectionRefPaysParDefaut", "Ce pays est un pays par défaut."},
    {"FicLstSelectionRefPaysParEleveGEP", "Ce pays est utilisé dans la fiche d'un élève importé."},
    {"FicLstSelectionRefPaysParRefPaysParLieu", "Ce pays est celui d'un lieu."},
    {"WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleve",
     "Ce régime est utilisé dans la fiche d'un élève."},
    {"WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleveGEP",
     "Ce régime est utilisé dans la fiche d'un élève importé."},
    {"WinAffInfosEleveIdentRegimeConfirmerSuppressionRegime", "Voulez-vous supprimer ce régime ?"},
    {"WinAffInfosEleveIdentRegimeSortieUtiliseDansFicheDUnEleve",
     "Ce régime de sortie est utilisé dans la fiche d'un élève."},
    {"WinAffInfosEleveIdentRegimeSortieConfirmerSuppressionRegime",
     "Voulez-vous supprimer ce régime de sortie ?"},
    {"FicListeMEFImpossibleClasse",
     "Cette formation est celle d'une classe : elle ne peut pas être supprimée."},
    {"WinAffInfosEleveIdentFormationUtiliseeDansFicheDUnEleve",
     "Cette formation est utilisée dans la fiche d'un élève."},
    {"FicListeMEFVoulezVousSupprimer", "Voulez-vous supprimer cette formation ?"},
    {"FicListeMEFAttention", "Attention : "},
    {"FicListeMEFCreeDepuisGEP", " a été importée de %s."},
    {"FicLstEditionLibelleCourt", "Libellé court"},
    {"FicLstEditionLibelleLong", "Libellé long"},
    {"FicLstEditionHeures", "Heures"},
    {"FicLstEditionModificationImpossibleAHEDeGEP",
     "Cette AHE vient de la nomenclature nationale : elle ne peut pas être modifiée."},
    {"FicLstSelectionModificationImpossibleAHE_E",
     "Une AHE d'établissement a déjà ce code et ce libellé court."},
    {"FicLstSelectionModificationImpossibleAHE_A",
     "Une heure de décharge a déjà ce code et ce libellé court."},
    {"FicLstEditionHeuresRefusees",
     "Les heures vont de -10h00 à 99h00 (par exemple 1h30, ou 1,50 en heures décimales)."},
    {"FicLstEditionConfirmerModifAHEProf",
     "Ces heures seront données à chacun des professeurs sélectionnés. Continuer ?"},
    {"FicLstSelectionSuppressionImpossibleAHEDeGEP",
     "Cette AHE vient de la nomenclature nationale : elle ne peut pas être supprimée."},
    {"FicLstSelectionSuppressionImpossibleAHE",
     "Des professeurs ont des heures sur cette AHE : elle ne peut pas être supprimée."},
    {"FicLstSelectionSupprimerAHE", "Voulez-vous supprimer cette AHE ?"},
    {"FicLstEditionAHEEtablissement", "AHE"},
    {"FicLstEditionAHEAcademie", "Heures de décharge"},
};

// The records of a table in the order of an index, those the test keeps.
template <class R>
std::function<std::vector<std::uint32_t>()> Lignes(TTableDe<R>& (*unite)(), std::uint32_t index,
                                                    std::function<bool(const R&)> garde = {}) {
  // The accessor function is captured rather than the table, and the walk runs at each call, so
  // the rows reflect the table as it stands when the list is read again. An empty test keeps all
  // records.
  return [unite, index, garde] {
    std::vector<std::uint32_t> lignes;
    TTableDe<R>& u = unite();
    u.Parcourir(index, [&] {
      if (!garde || garde(*u.Tampon())) lignes.push_back(u.NumeroCourant());
      // False lets the walk go on to the next record; returning true here would end it after the
      // first row.
      return false;
    });
    return lignes;
  };
}

// A text column of a field, written by its setter (none: only shown).
template <class R, std::size_t N>
TColonneListe Champ(const char* titre, int largeur, TTableDe<R>& (*unite)(),
                    ShortString<N> R::*membre, int champ, const char* refus) {
  // The cell text is fetched by record number, not from the current record. The trailing empty
  // braces leave the writer unset for the moment.
  TColonneListe c{titre, largeur,
                  [unite, membre](std::uint32_t n) { return std::string(unite().Valeur(n, membre)); }, {}};
  // A negative field number leaves Ecrire empty. The AHE labels and the formation columns pass -1
  // for that reason and then install a writer of their own; left as it is, such a column would
  // only be shown.
  if (champ >= 0)
    c.Ecrire = [unite, membre, champ](std::uint32_t n, const std::string& t) {
      // The typed text becomes a ShortString<N> of the same capacity as the field before it
      // reaches the setter, and the setter's result tells whether the table took the value.
      return unite().Modifier(n, static_cast<std::uint8_t>(champ), ShortString<N>(t));
    };
  // Message key for the case where the table turns the new value down, for instance a duplicate
  // label.
  c.CleRefusTable = refus;
  return c;
}

using WinPrApp::Sur;

// The keys of a kind of one label column.
struct TCles {
  // Genres fills this structure by position, and several neighbouring members are all const char*.
  // Reordering them, or swapping two keys in an initializer, would still compile and show the
  // wrong message.
  const char* Titre;
  int Largeur;
  // Serves twice: for a refused change of the label cell and for a refused creation.
  const char* Refus;
  // Reason given when a default record is to be deleted, and also when its label is edited if
  // ProtegeParDefaut is set. Places and regimes pass null, since they drop the deletion test
  // altogether.
  const char* ParDefaut;
  // Whether a default record's label is refused by the window (the others'
  // tables refuse it themselves).
  bool ProtegeParDefaut;
  // The usage bit of the in-use test and its message (0: not tested).
  std::uint32_t BitUtilise;
  // May be null when BitUtilise is 0, because the deletion test then asks about the default bit
  // alone and cannot reach this message.
  const char* Utilise;
  const char* Confirmation;
};

// Deletion refused for the first usage reason found, then asked.
void Suppression(TGenreListe& g, const TCles& c) {
  // The members are copied to locals because c refers to a temporary of the caller: lambdas
  // holding the reference would outlive it. The copied pointers stay valid, as they point to
  // string literals.
  const auto unite = g.Unite;
  const std::uint32_t bit = c.BitUtilise;
  const char* parDefaut = c.ParDefaut;
  const char* utilise = c.Utilise;
  g.Obstacle = [unite, bit, parDefaut, utilise]() -> const char* {
    // Bit 0 of the mask asks whether the record is a default one, and the kind's own bit is added
    // when there is one. With BitUtilise 1 the mask is 1 | 2 = 3; with 0 it is 1. No record number
    // is passed, so the table must already stand on the record to delete.
    const std::uint32_t raisons = unite().Utilisations(1u | (bit ? 1u << bit : 0u));
    // Tested before the usage, so a default record that is also in use is reported as a default
    // one.
    if (raisons & 1u) return parDefaut;
    if (raisons) return utilise;
    return nullptr;
  };
  g.CleTitreObstacle = "FicLstSelectionSuppressionImpossible";
  const char* confirmation = c.Confirmation;
  // The key is translated when the question is asked, not when the list is built.
  g.Question = [confirmation] { return Traduire(confirmation); };
}

// A list of labels over one field (cut to its capacity, unique).
template <class R, std::size_t N, class Creer>
TGenreListe ListeDeLibelles(GenreListeEdition genre, const char* titre, TTableDe<R>& (*unite)(),
                            ShortString<N> R::*membre, int champ, std::uint32_t index,
                            Creer creer, const TCles& c,
                            std::function<bool(const R&)> garde = {}) {
  // Built first and completed below, because the column is copied into the list's description: a
  // later change to this local would have no effect on it.
  TColonneListe libelle = Champ(c.Titre, c.Largeur, unite, membre, champ, c.Refus);
  if (c.ProtegeParDefaut) {
    const char* cle = c.ParDefaut;
    // Returning a key locks the cell and names the reason; null leaves it open to editing.
    libelle.Protection = [unite, cle](std::uint32_t n) -> const char* {
      return WinPrApp::EstParDefaut(unite(), n) ? cle : nullptr;
    };
    libelle.CleProtection2 = "FicLstSelectionModificationImpossible";
  }
  // Creation takes only the first typed text, since these lists have a single column to fill. A
  // kind that adds columns afterwards, as statuses do, still creates its records from the label
  // alone.
  TGenreListe g{GenreEdition(genre), titre, [unite]() -> TUniteTable& { return unite(); },
                Lignes(unite, index, std::move(garde)), {libelle},
                [creer](const std::vector<std::string>& t) { return creer(t.front()); }};
  g.CleRefusCreation = c.Refus;
  // Must come after g is constructed, as it reads g.Unite. Callers that want other deletion rules
  // overwrite Obstacle or Question on the returned value.
  Suppression(g, c);
  return g;
}

// The label lists of the teachers' details (one family of tables).
TGenreListe ListeNomenclatureProf(GenreListeEdition genre, const char* titre,
                                  NomenclatureProf::TUnite& (*unite)(), const TCles& c) {
  // These tables share one record type, so only the accessor differs from one kind to the next. It
  // is captured by the creation callback as well, so that a new label goes into the same table
  // that the rows come from.
  return ListeDeLibelles(
      genre, titre, unite, &TNomenclatureProf::Libelle, NomenclatureProf::ChampLibelle,
      NomenclatureProf::IndexLibelle,
      [unite](const std::string& t) { return NomenclatureProf::Creer(unite(), t); }, c);
}

// The confirmation of a deletion, told first when students use the record
// (the first usage bit of the list that holds).
std::function<std::string()> QuestionSelonEleves(TUniteTable& (*unite)(),
                                                 std::vector<std::pair<int, const char*>> raisons,
                                                 const char* confirmation) {
  // The reasons are captured by value because callers pass a braced list that is gone once the
  // call returns.
  return [unite, raisons, confirmation] {
    // One bit is asked at a time so that the order of the vector decides the message: a place used
    // by both sorts of students gives only the first text. The usage adds a line above the
    // question but does not prevent the deletion.
    for (const auto& [bit, cle] : raisons)
      if (unite().Utilisations(1u << bit))
        return Traduire(cle) + "\r\n" + Traduire(confirmation);
    return Traduire(confirmation);
  };
}

// These four wrappers exist for their return type. A pointer to a function returning TTableDe<R>&
// does not convert to a pointer to one returning TUniteTable&, even though the reference itself
// does.
TUniteTable& UniteLieux() { return WinLieu::Unite(); }
TUniteTable& UnitePays() { return WinPays::Unite(); }
TUniteTable& UniteRegimes() { return WinRegime::Unite(); }
TUniteTable& UniteRegimesSortie() { return WinRegimeSortie::Unite(); }

// A formation's field written as the list types it: a pair of codes another
// formation holds is refused.
template <std::size_t N>
std::function<bool(std::uint32_t, const std::string&)> EcrireMEF(ShortString<N> TMEF::*membre) {
  // Only the pointer to member is captured, so one function serves the two codes and the long
  // label, each with its own capacity N.
  return [membre](std::uint32_t n, const std::string& t) {
    // AppliquerA runs the change for record n: the field is set in the table's buffer, then
    // Xi::Modifier stores the whole buffer. Its result is handed back so that a refused pair of
    // codes reaches the column's refusal message.
    return WinMEF::Unite().AppliquerA(n, [&] {
      WinMEF::Unite().Tampon()->*membre = t;
      return Xi::Modifier(WinMEF::Unite().Handle());
    });
  };
}

// The formations list's own test of a formation held by a class.
bool MEFDUneClasse() {
  // The guard has a name so that it lasts until the function returns, covering the whole walk; as
  // an unnamed temporary it would be destroyed before the walk began.
  TGardePosition garde(WinClasse::Unite());
  // Looks at the formation the table currently stands on. The callback answers true at once, so
  // the first class found ends the walk and is enough for a positive result.
  return WinRelationClasseMEF::ParcourirClassesDuMEF(WinMEF::Unite().NumeroCourant(),
                                                     [] { return true; });
}


// The minutes of a typed duration, in the user's form: false unless a
// duration from -10 h to 99 h.
bool LireHeures(const std::string& texte, std::int32_t& minutes) {
  // Both forms end up in minutes. With SaisieEnMinutes, 1h30 gives 90; otherwise 1,50 is read as
  // 150 hundredths of an hour, which also gives 90.
  try {
    minutes = Times::Reglages().SaisieEnMinutes
                  ? TCustomTime::ChaineEnMinutes(texte)
                  : TCustomTime::CentiemesEnMinutes(TCustomTime::ChaineEnCentiemes(texte));
  } catch (const EConvertError&) {
    // Text that cannot be converted is an ordinary refusal, not an error passed on to the window.
    return false;
  }
  // Both ends are accepted: -10 x 60 = -600 and 99 x 60 = 5940. The out parameter is already
  // written when the range test fails, so callers must look at the result before using it.
  return minutes >= -600 && minutes <= 5940;
}

std::string TexteHeures(std::int32_t minutes) {
  // The last argument is the opposite of SaisieEnMinutes, which makes the shown text follow the
  // same form that LireHeures expects back. Changing one without the other would make a displayed
  // value unreadable when it is typed again.
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}

// The minutes of a teacher on an AHE (0 without a link).
std::int32_t MinutesAHE(std::uint32_t professeur, std::uint32_t ahe) {
  // Stays 0 when the walk finds no link, so a missing link and a duration of zero look the same to
  // the caller.
  std::int32_t minutes = 0;
  WinRelationProfAHE::ParcourirAHEDeProfesseur(professeur, [&] {
    const TRelationProfAHE& r = *WinRelationProfAHE::Unite().Tampon();
    // False moves on to the teacher's next AHE; the true below stops at the first match.
    if (r.AHE != ahe) return false;
    minutes = r.DureeAHE;
    return true;
  });
  return minutes;
}

// The hours of the teachers on an AHE: their common text, "xx,xx" when two
// of them differ.
std::string HeuresAHE(std::uint32_t ahe) {
  // Remains empty when ProfesseursAHE is empty, so the cell then shows nothing rather than a zero
  // duration.
  std::string texte;
  bool premier = true;
  for (std::uint32_t p : ProfesseursAHE) {
    const std::string t = TexteHeures(MinutesAHE(p, ahe));
    // The texts are compared, not the minutes, so durations that display alike count as equal. A
    // teacher without the AHE counts as zero: 1h00 for one and no link for the other gives the
    // mixed mark. The flag is needed because the first teacher has nothing to be compared with.
    if (!premier && t != texte) return "xx,xx";
    texte = t;
    premier = false;
  }
  return texte;
}

// The hours typed given to every teacher, asked first when they are several.
bool DonnerHeures(std::uint32_t ahe, const std::string& texte) {
  std::int32_t minutes = 0;
  // Read before anything is asked, so the user does not confirm a value that would then be
  // refused. This is the one path that returns false.
  if (!LireHeures(texte, minutes)) return false;
  // Asked only for two or more teachers and when the user's settings want confirmations. Any
  // answer but yes returns true without writing: the typed text was valid, so a refusal message
  // would be out of place.
  if (ProfesseursAHE.size() > 1 && WinParametreUtilisateur::Parametres().Confirmer &&
      VclDialogue::AfficherMessage(true, Traduire("FicLstEditionConfirmerModifAHEProf"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return true;
  // All selected teachers receive the same absolute value; it replaces their former hours and is
  // not added to them. Zero removes their links.
  for (std::uint32_t p : ProfesseursAHE) AffecterHeuresAHE(p, ahe, minutes);
  return true;
}

// The AHE of a scope, those linked to the teachers first, each group in
// code order; with the filter, the establishment ones of the nomenclature.
TGenreListe ListeAHE(GenreListeEdition genre, std::uint8_t portee) {
  // Returns a writer for the label named by champ. The text goes through LibelleAHE first, so an
  // edited label has the same form as one given at creation. The field number is captured by value
  // because the returned lambda outlives this call.
  const auto ecrireLibelle = [](std::uint8_t champ) {
    return [champ](std::uint32_t n, const std::string& t) {
      const std::string l = LibelleAHE(t);
      return champ == WinAHE::ChampLibelle ? WinAHE::ModifierLibelleAHE(n, l)
                                           : WinAHE::ModifierLibelleLongAHE(n, l);
    };
  };
  // One message per scope, used for the three text columns and for creation.
  const char* refus = portee == WinAHE::GenreAcademie ? "FicLstSelectionModificationImpossibleAHE_A"
                                                      : "FicLstSelectionModificationImpossibleAHE_E";
  TColonneListe code = Champ("FicLstEditionCode", 41, &WinAHE::Unite, &TAHE::Code,
                             WinAHE::ChampCode, refus);
  // The -1 keeps Champ from installing its plain setter, which would store the text without
  // passing it through LibelleAHE.
  TColonneListe court = Champ("FicLstEditionLibelleCourt", 90, &WinAHE::Unite, &TAHE::Libelle,
                              -1, refus);
  court.Ecrire = ecrireLibelle(WinAHE::ChampLibelle);
  TColonneListe long_ = Champ("FicLstEditionLibelleLong", 285, &WinAHE::Unite,
                              &TAHE::LibelleLong, -1, refus);
  long_.Ecrire = ecrireLibelle(WinAHE::ChampLibelleLong);
  // The short label has no such permission: an AHE may lack a long label, but its short one has to
  // be typed.
  long_.VideAccepte = true;
  // The national nomenclature's AHE keep their code and labels.
  for (TColonneListe* c : {&code, &court, &long_})
    c->Protection = [](std::uint32_t n) -> const char* {
      return WinAHE::Unite().Valeur(n, &TAHE::DepuisGEP)
                 ? "FicLstEditionModificationImpossibleAHEDeGEP"
                 : nullptr;
    };
  // Left out of the protection loop above, so hours can be given on a national AHE even though its
  // code and labels are locked. The hours belong to the link between teacher and AHE, not to the
  // AHE record.
  TColonneListe heures{"FicLstEditionHeures", 55, &HeuresAHE, &DonnerHeures,
                       [](const std::string& t) {
                         // The minutes are discarded here; only the validity of the text matters.
                         // Using the same reader as DonnerHeures keeps the check and the write in
                         // agreement about what is acceptable.
                         std::int32_t m = 0;
                         return LireHeures(t, m);
                       },
                       "FicLstEditionHeuresRefusees"};
  heures.VideAccepte = true;
  // The filter applies to the establishment scope alone; the discharge hours ignore
  // FiltreAHESCONET both for their rows and for creation.
  const bool filtrable = portee == WinAHE::GenreEtablissement;
  TGenreListe g{
      GenreEdition(genre),
      portee == WinAHE::GenreAcademie ? "FicLstEditionAHEAcademie" : "FicLstEditionAHEEtablissement",
      []() -> TUniteTable& { return WinAHE::Unite(); },
      [portee, filtrable] {
        // Two lists are filled during a single walk. Since the walk follows the code index, both
        // come out in code order without sorting.
        std::vector<std::uint32_t> liees, autres;
        WinAHE::Unite().Parcourir(WinAHE::IndexCodeLibelle, [&] {
          const TAHE& a = *WinAHE::Unite().Tampon();
          // Both scopes live in one table, hence the test on Genre. With the filter on, an
          // establishment AHE whose DepuisGEP is false is skipped as well; skipping means
          // returning false, which continues the walk.
          if (a.Genre != portee || (filtrable && FiltreAHESCONET && !a.DepuisGEP)) return false;
          (AHELiee(WinAHE::Unite().NumeroCourant()) ? liees : autres)
              .push_back(WinAHE::Unite().NumeroCourant());
          return false;
        });
        // Appending the unlinked rows puts the linked ones on top. For rows 4, 7, 9 in code order
        // with only 7 linked, the result is 7, 4, 9.
        liees.insert(liees.end(), autres.begin(), autres.end());
        return liees;
      },
      {code, court, long_, heures},
      // A new AHE has no code: its short label, its long label, its hours.
      [portee](const std::vector<std::string>& t) {
        // The texts follow the {1, 2, 3} given at the end of this description, not the column
        // numbers: t[0] is column 1 (short label), t[1] column 2 (long label) and t[2] column 3
        // (hours). The code column, number 0, is not asked for.
        const bool cree = WinAHE::Unite().Creer([&](void* a) {
          auto* ahe = static_cast<TAHE*>(a);
          ahe->Libelle = LibelleAHE(t[0]);
          ahe->LibelleLong = LibelleAHE(t[1]);
          ahe->Genre = portee;
        });
        // Leaving here matters: after a refused creation the current record is not a new AHE, and
        // the hours would be given to the wrong one.
        if (!cree) return false;
        // Relies on the table standing on the record just created. The result is not used, so the
        // AHE remains even if the user declines to give the hours to several teachers.
        if (!t[2].empty()) DonnerHeures(WinAHE::Unite().NumeroCourant(), t[2]);
        return true;
      },
      {1, 2, 3}};
  g.CleRefusCreation = refus;
  // Creation is closed while the filter is on. The creation above fills the labels and the scope
  // but not DepuisGEP, the very field the filter selects on.
  if (filtrable) g.CreationOuverte = [] { return !FiltreAHESCONET; };
  // Both tests read the table's current record, so it must be the one to delete. National origin
  // is checked first and takes precedence over use by teachers.
  g.Obstacle = []() -> const char* {
    if (WinAHE::Unite().Tampon()->DepuisGEP) return "FicLstSelectionSuppressionImpossibleAHEDeGEP";
    if (WinAHE::EstAHEUtilise()) return "FicLstSelectionSuppressionImpossibleAHE";
    return nullptr;
  };
  g.CleTitreObstacle = "FicLstSelectionSuppressionImpossible";
  g.Question = [] { return Traduire("FicLstSelectionSupprimerAHE"); };
  g.Secondaire = [](std::uint32_t n) { return WinAHE::Unite().Valeur(n, &TAHE::DepuisGEP); };
  // EstAHEIndetermine takes no record number, so Sur is used to evaluate it on record n.
  g.EnRouge = [](std::uint32_t n) {
    return Sur(WinAHE::Unite(), n, [] { return WinAHE::EstAHEIndetermine(); });
  };
  // The same test that puts a row in the top group, so the bold rows are exactly that group as
  // long as the links have not changed since the rows were read.
  g.Gras = &AHELiee;
  return g;
}

}  // namespace

// True as soon as one of the teachers in ProfesseursAHE has a link to the AHE, whatever its
// duration; false when no teacher is listed. Only the link table is walked, which lets the AHE
// list call this in the middle of its own walk.
bool AHELiee(std::uint32_t ahe) {
  for (std::uint32_t p : ProfesseursAHE)
    if (WinRelationProfAHE::ParcourirAHEDeProfesseur(
            p, [ahe] { return WinRelationProfAHE::Unite().Tampon()->AHE == ahe; }))
      return true;
  return false;
}

// Brings one teacher's link to an AHE to the given duration: created, modified or deleted as
// needed. The duration is not checked here, so range limits are up to the caller. The teacher is
// marked for recalculation in all cases, even when nothing had to change.
void AffecterHeuresAHE(std::uint32_t professeur, std::uint32_t ahe, std::int32_t minutes) {
  TUniteTable& liens = WinRelationProfAHE::Unite();
  // Zero stands for no link found; the test after the walk depends on it.
  std::uint32_t lien = 0;
  WinRelationProfAHE::ParcourirAHEDeProfesseur(professeur, [&] {
    if (WinRelationProfAHE::Unite().Tampon()->AHE != ahe) return false;
    // Only the record number is kept during the walk. The deletion or modification waits until the
    // walk is over, so the table is not altered while it is being read.
    lien = liens.NumeroCourant();
    return true;
  });
  if (lien == 0) {
    // Zero minutes without a link is already the wanted state, so no empty link is created. For
    // example, 90 creates a link of 90 minutes, a later 60 changes it, and a later 0 deletes it.
    if (minutes != 0) WinRelationProfAHE::CreerRelationProfAHE(professeur, ahe, minutes);
  } else if (minutes == 0) {
    // A duration of zero is represented by the absence of a link, which is what AHELiee and the
    // bold rows rely on.
    liens.Supprimer(lien, false);
  } else {
    WinRelationProfAHE::ModifierDureeAHERelationProfAHE(lien, minutes);
  }
  // The teacher's AHE and discharge totals are computed values: counted
  // again at their next reading (the window's total, the teachers list).
  WinMAJRessource::MarquerRessource(static_cast<std::uint8_t>(TGenreRessource::Professeur), professeur);
}

// Gives AHE labels their stored form. It is applied to edited and new labels and to the text being
// searched for, so that the three can be compared directly.
std::string LibelleAHE(const std::string& texte) {
  // Converted before the loop, so that only plain ASCII letters are left for it to deal with.
  std::string t = PagesDeCode::Convertir(texte, PagesDeCode::CP_ANSI, PagesDeCode::CP_US_ASCII);
  // Only a to z are shifted, without depending on the locale: Tutorat 2 becomes TUTORAT 2, with
  // the space and the digit untouched.
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

// Finds the row whose short label is the nearest at or after the typed text, for a search as the
// user types. The result is an index into lignes, not a record number, and equals lignes.size()
// when no label qualifies; callers must test for that before indexing.
std::size_t LigneAHEDuTexte(const std::vector<std::uint32_t>& lignes, const std::string& texte) {
  TAHE cle{};
  // Normalised first and then cut to 10 characters, so a longer text is compared by its beginning
  // only.
  cle.Libelle = LibelleAHE(texte).substr(0, 10);
  std::size_t trouvee = lignes.size();
  TAHE meilleure{};
  // All rows are visited because they are not in label order: the AHE list puts linked rows first
  // and sorts by code. With CHORALE, TUTORAT, LABO and the text l, the first is before L and
  // skipped, the second is taken, then the third replaces it, giving index 2.
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // A row number of 0 has no record behind it and is not looked up; a lookup that finds nothing
    // is skipped in the same way.
    const TAHE* a = lignes[i] != 0 ? WinAHE::Unite().Vue().Si(lignes[i]) : nullptr;
    if (!a || Comparai::ComparaisonString(&a->Libelle, &cle.Libelle, 0) < 0) continue;
    // The first qualifying row is taken without comparison, as meilleure is still blank. The
    // strict comparison then keeps the earlier row when two labels are equal, so a linked AHE wins
    // over an unlinked one with the same label.
    if (trouvee == lignes.size() ||
        Comparai::ComparaisonString(&a->Libelle, &meilleure.Libelle, 0) < 0) {
      trouvee = i;
      // The record is copied, so the best label so far does not depend on what the next lookup
      // does with the pointer.
      meilleure = *a;
    }
  }
  return trouvee;
}

// Builds the descriptions afresh at each call, in the order of the calls below. Each entry carries
// its own number from GenreEdition, so a kind should be found by that number and not by its
// position in the vector.
std::vector<TGenreListe> Genres() {
  std::vector<TGenreListe> g;
  const int l25 = 200;  // 25 characters of the list's font
  g.push_back(ListeNomenclatureProf(
      gleGrades, "FicLstEditionGrades", &WinGrade::Unite,
      {"FicLstEditionLibelle", l25, "FicLstEditionModificationImpossibleGrade",
       "FicLstSelectionRefGradeParDefaut", true, NomenclatureProf::BitDetailsProfesseur,
       "FicLstSelectionRefGradeParInfosProfesseur", "FicLstSelectionSupprimerGrade"}));
  g.push_back(ListeNomenclatureProf(
      gleModalitesAffectation, "FicLstEditionModalitesAffectation", &WinModaliteAffectation::Unite,
      {"FicLstEditionLibelle", l25, "FicLstSelectionModificationImpossibleMAff",
       "FicLstSelectionRefModaliteAffectationParDefaut", true,
       NomenclatureProf::BitDetailsProfesseur,
       "FicLstSelectionRefModaliteAffectationParInfosProfesseur", "FicLstSelectionSupprimerMAff"}));
  g.push_back(ListeNomenclatureProf(
      gleModalitesService, "FicLstEditionModalitesService", &WinModaliteService::Unite,
      {"FicLstEditionLibelle", l25, "FicLstSelectionModificationImpossibleMService",
       "FicLstSelectionRefModaliteServiceParDefaut", true, NomenclatureProf::BitDetailsProfesseur,
       "FicLstSelectionRefModaliteServiceParInfosProfesseur",
       "FicLstSelectionSupprimerMservice"}));
  // Functions and natures in use go all the same: their teachers lose them.
  g.push_back(ListeNomenclatureProf(
      gleFonctions, "FicLstEditionFonctions", &WinFonctionProf::Unite,
      {"FicLstEditionLibelle", l25, "FicLstSelectionModificationImpossibleFonction",
       "FicLstSelectionRefFonctionProfParDefaut", false, 0, nullptr,
       "FicLstSelectionSupprimerFonction"}));
  // With the bit at 0 and no usage message, the deletion test asks only whether the nature is a
  // default one. Unlike functions, default natures are also locked by the window itself.
  g.push_back(ListeNomenclatureProf(
      gleNaturesSupport, "FicLstEditionNaturesSupport", &WinNatureSupport::Unite,
      {"FicLstEditionLibelle", l25, "FicLstSelectionModificationImpossibleNature",
       "FicLstSelectionRefNatureSupportParDefaut", true, 0, nullptr,
       "FicLstSelectionSupprimerNatureSupport"}));
  // The two AHE lists read the same table and differ by scope: title, refusal message, rows shown,
  // scope given to new records and use of the filter.
  g.push_back(ListeAHE(gleAHEEtablissement, WinAHE::GenreEtablissement));
  g.push_back(ListeAHE(gleAHEAcademie, WinAHE::GenreAcademie));
  // Establishment types: the one of an empty label never shows.
  g.push_back(ListeDeLibelles<TGenreEtablissement>(
      gleTypesEtablissement, "FicLstEditionTypesEtablissement", &WinGenreEtablissement::Unite,
      &TGenreEtablissement::Libelle, WinGenreEtablissement::ChampLibelle,
      WinGenreEtablissement::IndexLibelle,
      [](const std::string& t) { return WinGenreEtablissement::CreerGenreEtablissement(t); },
      {"FicLstEditionLibelle", 171, "FicLstSelectionModificationImpossibleTypeEtab",
       "FicLstSelectionRefGenreEtablissementParDefaut", false, 1,
       "FicLstSelectionSuppressionImpossibleTypeEtab", "FicLstSelectionSupprimerGenreEtab"},
      [](const TGenreEtablissement& e) { return !e.Libelle.empty(); }));
  // Here no row test is passed, so all establishments are shown. Deletion is refused both for the
  // default one and for one that a teacher's service uses.
  g.push_back(ListeDeLibelles<TEtablissementVS>(
      gleEtablissementsVS, "FicLstEditionEtablissementVS", &WinEtablissementVS::Unite,
      &TEtablissementVS::Nom, WinEtablissementVS::ChampNom, WinEtablissementVS::IndexNom,
      [](const std::string& t) { return WinEtablissementVS::CreerEtablissementVS(t); },
      {"FicLstEditionNom", 400, "FicLstSelectionModificationImpossibleEtablissementVS",
       "FicLstSelectionRefEtablissementVSParDefaut", true, WinEtablissementVS::BitProfesseurs,
       "FicLstSelectionRefEtablissementVSParProfesseur",
       "FicLstSelectionSupprimerEtablissementVS"}));
  // Statuses: the default ones first, neither relabelled nor switched; the
  // TRMD cell goes round definitive, provisional, none.
  {
    // ProtegeParDefaut is false here because the protection is set by hand below, to be shared
    // with the TRMD column. The order with default statuses first comes from the index itself.
    TGenreListe s = ListeDeLibelles<TStatut>(
        gleStatuts, "FicLstEditionStatuts", &WinStatut::Unite, &TStatut::Libelle,
        WinStatut::ChampLibelle, WinStatut::IndexDefautLibelle,
        [](const std::string& t) {
          // A new status is created from its label alone, cut to 25 characters, and starts as
          // definitive; its TRMD state can be switched afterwards in the list.
          return WinStatut::CreerStatut(t.substr(0, 25), WinStatut::StatutDefinitif, false);
        },
        {"FicLstEditionStatutLibelle", l25, "FicLstSelectionModificationImpossibleStatut",
         "FicLstSelectionRefStatutParDefaut", false, WinStatut::BitProfesseurs,
         "FicLstSelectionRefStatutParProfesseur", "FicLstSelectionSupprimerStatut"});
    // A non-null result locks the cell and null leaves it open, as for the other protections. One
    // function for both columns keeps a default status locked as a whole.
    const auto fige = [](std::uint32_t n) -> const char* {
      return WinPrApp::EstParDefaut(WinStatut::Unite(), n) ? "" : nullptr;
    };
    // Column 0 is the label, the only column ListeDeLibelles creates.
    s.Colonnes[0].Protection = fige;
    // State 0 reads Titulaire and 1 Non titulaire; any other value shows an empty cell. The empty
    // braces at the end leave the column without a text writer, since its value is changed by
    // switching and not by typing.
    TColonneListe trmd{"FicLstEditionStatutTRMD", 90, [](std::uint32_t n) {
                         switch (WinStatut::Unite().Valeur(n, &TStatut::Statut)) {
                           case 0: return Traduire("WinAffProfesseurStatutTRMDDefinitif");
                           case 1: return Traduire("WinAffProfesseurStatutTRMDProvisoire");
                           default: return std::string();
                         }
                       },
                       {}};
    trmd.Protection = fige;
    trmd.Basculer = [](std::uint32_t n) {
      const std::uint8_t etat = WinStatut::Unite().Valeur(n, &TStatut::Statut);
      // The modulo keeps the state within 0 to 2: 0 becomes 1, 1 becomes 2, and 2 becomes (2 + 1)
      // % 3 = 0.
      return WinStatut::ModifierStatutStatut(n, static_cast<std::uint8_t>((etat + 1) % 3));
    };
    s.Colonnes.push_back(std::move(trmd));
    // The same default test as the protection, so the rows marked as secondary are the locked
    // ones.
    s.Secondaire = [](std::uint32_t n) { return WinPrApp::EstParDefaut(WinStatut::Unite(), n); };
    g.push_back(std::move(s));
  }
  // Places: any may go; a student born there loses it.
  {
    // The default and usage keys are null and the bit is 0 because the deletion test that would
    // use them is removed just below.
    TGenreListe l = ListeDeLibelles<TLieu>(
        gleLieux, "FicLstEditionLieux", &WinLieu::Unite, &TLieu::Libelle, WinLieu::ChampLibelle,
        WinLieu::IndexLibelle, [](const std::string& t) { return WinLieu::CreerLieu(t); },
        {"FicLstEditionNom", 240, "WinConstNomDejaDansListe", nullptr, false, 0, nullptr,
         "WinAffInfosEleveIdentLieuConfirmerSuppressionLieu"});
    // Removes the test that ListeDeLibelles installed through Suppression. A place in use can then
    // be deleted, and the question is the only warning.
    l.Obstacle = {};
    // Replaces the plain question set by Suppression, so it has to come after the list is built.
    // The students' bit is listed before the imported students' one and wins when both hold.
    l.Question = QuestionSelonEleves(
        &UniteLieux,
        {{WinLieu::BitEleves, "WinAffInfosEleveIdentLieuUtiliseDansFicheDUnEleve"},
         {WinLieu::BitElevesGEP, "WinAffInfosEleveIdentLieuUtiliseDansFicheDUnEleveGEP"}},
        "WinAffInfosEleveIdentLieuConfirmerSuppressionLieu");
    g.push_back(std::move(l));
  }
  // Countries: code, name, nationality, typed in that order for a new one.
  {
    TGenreListe p{GenreEdition(gleNationalites), "FicLstEditionNationalites",
                  &UnitePays,
                  Lignes(&WinPays::Unite, WinPays::IndexNom),
                  {Champ("FicLstEditionCode", 40, &WinPays::Unite, &TPays::Code, WinPays::ChampCode,
                         "WinConstNomDejaDansListe"),
                   Champ("WinAffInfosEleveIdentPays", 200, &WinPays::Unite, &TPays::Nom,
                         WinPays::ChampNom, "WinConstNomDejaDansListe"),
                   Champ("WinAffInfosEleveIdentNationalite", 200, &WinPays::Unite,
                         &TPays::Nationalite, WinPays::ChampNationalite,
                         "WinConstNomDejaDansListe")},
                  [](const std::vector<std::string>& t) {
                    // The texts arrive in column order (code, name, nationality) while CreerPays
                    // takes name, nationality, code. Typing FR, France, Française thus calls it
                    // with France, Française, FR.
                    return WinPays::CreerPays(t[1], t[2], t[0]);
                  },
                  {0, 1, 2}};
    p.CleRefusCreation = "WinConstNomDejaDansListe";
    p.Obstacle = []() -> const char* {
      // The three reasons that forbid deletion are asked for in one call. Use by ordinary students
      // is left out of the mask on purpose of the split: it only adds a line to the question
      // below.
      const std::uint32_t r = WinPays::Unite().Utilisations(
          1u | (1u << WinPays::BitElevesGEP) | (1u << WinPays::BitLieux));
      if (r & 1u) return "FicLstSelectionRefPaysParDefaut";
      if (r & (1u << WinPays::BitElevesGEP)) return "FicLstSelectionRefPaysParEleveGEP";
      // The mask holds three bits and two have been ruled out, so anything left can only be the
      // use by a place.
      if (r) return "FicLstSelectionRefPaysParRefPaysParLieu";
      return nullptr;
    };
    p.CleTitreObstacle = "FicLstSelectionSuppressionImpossible";
    // Reached for a country without an obstacle; students who use it are mentioned before the user
    // decides.
    p.Question = QuestionSelonEleves(&UnitePays,
                                     {{WinPays::BitEleves, "FicLstSelectionRefPaysParEleve"}},
                                     "FicLstSelectionSupprimerPays");
    g.push_back(std::move(p));
  }
  // Formations: two codes (a pair no other holds) and a label.
  {
    // The -1 avoids the plain field setter; EcrireMEF is installed instead on the three columns,
    // so that they are stored in the same way and report a refusal with the same key.
    TColonneListe code1 = Champ("WinAffInfosEleveIdentCode1", 60, &WinMEF::Unite, &TMEF::Code, -1,
                                "WinConstNomDejaDansListe");
    code1.Ecrire = EcrireMEF(&TMEF::Code);
    TColonneListe code2 = Champ("WinAffInfosEleveIdentCode2", 60, &WinMEF::Unite, &TMEF::Code2, -1,
                                "WinConstNomDejaDansListe");
    code2.Ecrire = EcrireMEF(&TMEF::Code2);
    TColonneListe libelle = Champ("FicLstEditionLibelle", 300, &WinMEF::Unite, &TMEF::LibelleLong,
                                  -1, "WinConstNomDejaDansListe");
    libelle.Ecrire = EcrireMEF(&TMEF::LibelleLong);
    TGenreListe f{GenreEdition(gleFormations), "FicLstEditionFormation",
                  []() -> TUniteTable& { return WinMEF::Unite(); },
                  Lignes(&WinMEF::Unite, WinMEF::IndexCodes),
                  {code1, code2, libelle},
                  [](const std::vector<std::string>& t) {
                    // The third argument is left empty, so the third typed text, the label, goes
                    // to the fourth parameter. Passing the texts straight through would shift the
                    // label by one place.
                    return WinMEF::CreerMEF(t[0], t[1], "", t[2], true);
                  },
                  {0, 1, 2}};
    f.CleRefusCreation = "WinConstNomDejaDansListe";
    // Use by a class is the only thing that forbids deletion. Use by students and import are left
    // to the question.
    f.Obstacle = []() -> const char* {
      return MEFDUneClasse() ? "FicListeMEFImpossibleClasse" : nullptr;
    };
    // The cases are exclusive and tried in order: used by a student, created by hand, otherwise
    // imported. An imported formation that a student uses therefore gets the student message and
    // not the import warning.
    f.Question = [] {
      const TMEF& m = *WinMEF::Unite().Tampon();
      if (WinMEF::Unite().Utilisations(1u << WinMEF::BitEleves))
        return Traduire("WinAffInfosEleveIdentFormationUtiliseeDansFicheDUnEleve") + "\r\n" +
               Traduire("FicListeMEFVoulezVousSupprimer");
      if (m.CreationManuelle) return Traduire("FicListeMEFVoulezVousSupprimer");
      // Put together from pieces: for a label SIXIEME the first line reads "Attention : SIXIEME a
      // été importée de GEP." and the question follows on the next line.
      return Traduire("FicListeMEFAttention") + m.LibelleLong.str() +
             Format(Traduire("FicListeMEFCreeDepuisGEP"), std::string("GEP")) +
             "\r\n" + Traduire("FicListeMEFVoulezVousSupprimer");
    };
    g.push_back(std::move(f));
  }
  // Regimes, the default one (empty) left out.
  {
    // The record type is written out because the row test is a lambda, from which the compiler
    // cannot deduce the parameter of the std::function.
    TGenreListe r = ListeDeLibelles<TRegime>(
        gleRegimes, "FicLstEditionRegimes", &WinRegime::Unite, &TRegime::LibelleLong,
        WinRegime::ChampLibelleLong, WinRegime::IndexLibelleLong,
        [](const std::string& t) { return WinRegime::CreerRegime(t); },
        {"FicLstEditionLibelle", 320, "WinConstNomDejaDansListe", nullptr, false, 0, nullptr,
         "WinAffInfosEleveIdentRegimeConfirmerSuppressionRegime"},
        [](const TRegime& x) { return !x.LibelleLong.empty(); });
    // As for places, the installed test is dropped: a regime in use is deletable once the question
    // is accepted.
    r.Obstacle = {};
    // Names the use by a student first, then by an imported one, and shows at most one of the two.
    r.Question = QuestionSelonEleves(
        &UniteRegimes,
        {{WinRegime::BitEleves, "WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleve"},
         {WinRegime::BitElevesGEP, "WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleveGEP"}},
        "WinAffInfosEleveIdentRegimeConfirmerSuppressionRegime");
    g.push_back(std::move(r));
  }
  // Exit regimes: a code, then a description that may stay empty.
  {
    // Made outside the list's initializer because VideAccepte has to be set before the column is
    // copied into it.
    TColonneListe description =
        Champ("WinAffInfosEleveIdentRegimeSortieDescription", 250, &WinRegimeSortie::Unite,
              &TRegimeSortie::Description, WinRegimeSortie::ChampDescription,
              "WinConstNomDejaDansListe");
    description.VideAccepte = true;
    // Exit regimes with an empty code are left out of the rows. This description is built directly
    // and sets no Obstacle, so the list itself refuses no deletion; use by a student only changes
    // the question.
    TGenreListe s{GenreEdition(gleRegimesSortie), "FicLstEditionRegimesSortie",
                  &UniteRegimesSortie,
                  Lignes<TRegimeSortie>(&WinRegimeSortie::Unite, WinRegimeSortie::IndexCode,
                                        [](const TRegimeSortie& x) { return !x.Code.empty(); }),
                  {Champ("WinAffInfosEleveIdentRegimeSortieCode", 40, &WinRegimeSortie::Unite,
                         &TRegimeSortie::Code, WinRegimeSortie::ChampCode,
                         "WinConstNomDejaDansListe"),
                   description},
                  [](const std::vector<std::string>& t) {
                    // Column order and parameter order agree here: code first, then the
                    // description, which may be empty.
                    return WinRegimeSortie::CreerRegimeSortie(t[0], t[1]);
                  },
                  {0, 1}};
    s.CleRefusCreation = "WinConstNomDejaDansListe";
    s.Question = QuestionSelonEleves(
        &UniteRegimesSortie,
        {{WinRegimeSortie::BitEleves, "WinAffInfosEleveIdentRegimeSortieUtiliseDansFicheDUnEleve"}},
        "WinAffInfosEleveIdentRegimeSortieConfirmerSuppressionRegime");
    g.push_back(std::move(s));
  }
  return g;
}

// Translates an object number into the number of the list that holds that kind, or -1 when it has
// none here. For example 10 gives grades, 15 establishment types and 19 exit regimes. AHE, places,
// countries and formations are not reachable this way.
int GenreDuNouveau(std::uint8_t objet) {
  // The position in this array is the object number minus 10, an order that differs from the one
  // in the function Genres, whose name it hides inside this body. Inserting an entry in the middle
  // would shift all those after it.
  static constexpr GenreListeEdition Genres[] = {
      gleGrades,         gleModalitesAffectation, gleModalitesService, gleFonctions,
      gleNaturesSupport, gleTypesEtablissement,   gleStatuts,          gleEtablissementsVS,
      gleRegimes,        gleRegimesSortie};
  // The bounds match the ten entries, indexes 0 to 9, and protect the array access below. They
  // have to be changed together with the array.
  if (objet < 10 || objet > 19) return -1;
  return GenreEdition(Genres[objet - 10]);
}

// Needs to run before the lists are displayed, since their titles, messages and questions are
// looked up by the keys registered here.
void Initialiser() { Traduction::AjouterTextes(TextesWinLstEdition); }

}  // namespace zem::WinLstEdition
