/*
 * Changes the administrative fields of the teachers selected in the current list and answers what
 * that list's cells and titles need. The nomenclature, date, echelon and support commands collect
 * the selected teachers, ask for a value through a hook, confirm it if need be, and pass it to
 * Appliquer, which hands one sorted list of record numbers to a table setter. The nomenclature and
 * date fields are described by small tables of texts, readers and setters, so each family shares
 * one routine. EditerColonne runs the same commands from a cell, while AppliquerEchelonSaisi
 * writes the typed echelon of a single teacher itself. DateMemorisee, SaisieVSEnContinu and
 * TriARefaire carry state from one entry to the next. Initialiser has to run first, because it
 * registers the texts, the hooks and the menu operations.
 */
#include "features/services/WinAffVSProfesseur.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/UniteTable.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinModaliteAffectation.h"
#include "model/resources/WinModaliteService.h"
#include "model/resources/WinNatureSupport.h"
#include "model/resources/WinProfesseur.h"
#include "store/ListeLocale.h"
#include "store/WinFichier.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::WinAffVSProfesseur {

namespace {

using Traduction::Traduire;
namespace AP = WinAffProfesseur;
namespace IP = WinInfosProfesseur;
using TI = TInfosProfesseur;

// Code below names these texts by key, capitals included: ModifierNatureSupport asks for
// WinAffVSPRofesseurAucune and the other feminine lists for WinAffVSProfesseurAucune, so both
// spellings have to stay.
const Traduction::TTexte Textes[] = {
    {"WinAffVSProfesseurPrincipal", "Principal"},
    {"WinAffVSProfesseurSecondaire", "Secondaire"},
    {"WinAffVSProfesseurGele", "Gelé"},
    {"FicRessourcesSupportTitre", "Support"},
    {"FicRessourcesPrincipal", "Principal"},
    {"FicRessourcesSecondaire", "Secondaire"},
    {"FicRessourcesGEle", "Gelé"},
    {"WinAffVSProfesseurAnnuler", "Annuler"},
    {"WinAffVSPRofesseurAucun", "(aucun)"},
    {"WinAffVSProfesseurAucune", "(aucune)"},
    {"WinAffVSPRofesseurAucune", "(aucune)"},
    {"WinAffVSProfesseurCodeGrade", "Grade"},
    {"WinAffVSProfesseurModaliteAffectation", "Modalité d'affectation"},
    {"WinAffVSProfesseurModaliteService", "Modalité de service"},
    {"WinAffVSProfesseurFonction", "Fonction"},
    {"WinAffVSProfesseurNatureSupport", "Nature du support"},
    {"WinAffVSProfesseurChangerCodeGrade", "Voulez-vous changer le grade du professeur ?"},
    {"WinAffVSProfesseurChangerModaliteAffectation",
     "Voulez-vous changer la modalité d'affectation du professeur ?"},
    {"WinAffVSProfesseurChangerModaliteService",
     "Voulez-vous changer la modalité de service du professeur ?"},
    {"WinAffVSProfesseurChangerFonction", "Voulez-vous changer la fonction du professeur ?"},
    {"WinAffVSProfesseurChangerNatureSupport",
     "Voulez-vous changer la nature du support du professeur ?"},
    {"WinAffVSProfesseurConfirmerModifCodeGrade",
     "Confirmez-vous la modification du grade de tous les professeurs sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifModaliteAffectation",
     "Confirmez-vous la modification de la modalité d'affectation de tous les professeurs "
     "sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifModaliteService",
     "Confirmez-vous la modification de la modalité de service de tous les professeurs "
     "sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifFonction",
     "Confirmez-vous la modification de la fonction de tous les professeurs sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifNatureSupport",
     "Confirmez-vous la modification de la nature du support de tous les professeurs "
     "sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifSupport",
     "Confirmez-vous la modification du support de tous les professeurs sélectionnés ?"},
    {"WinAffVSProfesseurTitreSaisieGrade", "Date d'entrée dans le grade"},
    {"WinAffVSProfesseurTitreSaisieDateEchelon", "Date d'entrée dans l'échelon"},
    {"WinAffVSProfesseurTitreSaisieAffectation", "Date d'affectation"},
    {"WinAffVSProfesseurTitreSaisieInspection", "Date de la dernière inspection"},
    {"WinAffVSProfesseurConfirmerModifDateGrade",
     "Confirmez-vous la modification de la date d'entrée dans le grade de tous les professeurs "
     "sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifDateEntreeEchelon",
     "Confirmez-vous la modification de la date d'entrée dans l'échelon de tous les professeurs "
     "sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifDateAffectation",
     "Confirmez-vous la modification de la date d'affectation de tous les professeurs "
     "sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifDateInspection",
     "Confirmez-vous la modification de la date d'inspection de tous les professeurs "
     "sélectionnés ?"},
    {"WinAffVSProfesseurConfirmerModifEchelonGrade",
     "Confirmez-vous la modification de l'échelon de tous les professeurs sélectionnés ?"},
    {"WinAffVSProfesseurEchelonHorsLimite", "L'échelon doit être compris entre 1 et 11."},
    {"WinAffVSProfesseurGrade", "Grade"},
    {"WinAffVSProfesseurAffectation", "Affectation"},
};

constexpr std::uint8_t GenreProfesseur = 0;
// The value 0 lies outside this range on purpose: it stands for a teacher without an echelon. The
// refusal message in Textes quotes 1 and 11 in words, so it has to follow any change made here.
constexpr std::int32_t EchelonMin = 1, EchelonMax = 11;

// ---- The teachers concerned

std::uint32_t NombreElementsSelectionnes() {
  // Counts list items, not teachers: an item that leads to no teacher still counts when the
  // commands choose between the one-item and the several-items question.
  return WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Selection.Nombre;
}

// The teachers behind the items selected in the current list, in their order.
std::vector<std::uint32_t> ProfesseursSelectionnes() {
  // The selection is read from rank 1 to Nombre. An item without a teacher is skipped, and a
  // teacher reached through two items comes out twice, as nothing here removes him.
  const std::uint32_t genreListe = WinAffichage::GenreListeCourante();
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  std::vector<std::uint32_t> v;
  const TGardePosition garde(WinProfesseur::Unite());
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    const std::uint32_t e = infos.Selection.Valeur(i);
    std::uint32_t n = 0, g = 0, numero = 0, genre = 0;
    // The list's own ElementVersRessource is tried only when the general lookup fails, and only if
    // the list has one. Either way numero and genre are filled in for the test that follows.
    const bool trouve =
        WinAffRessource::RessourceDeLElement(genreListe, e, n, g, numero, genre) ||
        (infos.ElementVersRessource && infos.ElementVersRessource(e, numero, genre));
    // Other kinds of resource may be selected too, and their numbers could coincide with a
    // teacher's, so the kind is tested before the number is looked up among the teachers.
    if (trouve && genre == GenreProfesseur && WinProfesseur::ExisteProfesseur(numero))
      v.push_back(numero);
  }
  return v;
}

// The teacher the pop-ups start from: the current one when he is among the
// selected, else the first selected.
std::uint32_t ProfesseurDeDepart(const std::vector<std::uint32_t>& professeurs) {
  const std::uint32_t courant = WinProfesseur::Unite().NumeroCourant();
  if (std::find(professeurs.begin(), professeurs.end(), courant) != professeurs.end())
    return courant;
  // Zero means no teacher; ValeurDetails and DateEchelon both accept it and answer with an empty
  // value, so callers need no test of their own for an empty selection.
  return professeurs.empty() ? 0 : professeurs.front();
}

// A field of a teacher's details, read only (none without details).
template <class T>
T ValeurDetails(std::uint32_t professeur, T TI::*champ) {
  // Reaching the record moves the details table, hence the guard. The field is copied into the
  // result before the guard is destroyed, so the caller gets this teacher's value and finds the
  // table where it was.
  const TGardePosition garde(IP::Unite());
  if (professeur == 0 || !IP::AllerAuInfosProfesseurDeProfesseur(professeur)) return T{};
  return IP::Unite().Tampon()->*champ;
}
// This date is kept in the teacher's own record and not in his details, so it cannot be read
// through ValeurDetails. The result is 0 for teacher 0 or for a number that no longer exists.
TDateTime DateEchelon(std::uint32_t professeur) {
  return professeur != 0 && WinProfesseur::ExisteProfesseur(professeur)
             ? WinProfesseur::Unite().Valeur(professeur, &TProfesseur::DateEntreeEchelon)
             : 0;
}

}  // namespace

bool ConfirmationsAffichees() {
  return Services.AfficherConfirmations ? Services.AfficherConfirmations()
                                        : WinParametreUtilisateur::Parametres().Confirmer;
}

namespace {
// Only an explicit Yes lets the change go on; any other result counts as a refusal.
bool Confirmer(const char* cle) {
  return VclDialogue::AfficherMessage(true, Traduire(cle), std::string(), gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}
// The question about several items, answered yes when they are not shown.
bool ConfirmerPlusieurs(const char* cle) {
  // The tests run from left to right, so the box opens only with two or more items and
  // confirmations shown. With one item the answer is yes at once, and a caller that wants a
  // question for that case has to ask it itself.
  return NombreElementsSelectionnes() < 2 || !ConfirmationsAffichees() || Confirmer(cle);
}
void Informer(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduire(cle), std::string(), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

void ActualiserListeCourante() {
  if (const auto l = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste)
    l->Actualiser(true);
}

// The teachers' details made (when missing) and handed to the setter as one
// sorted list; for the date of entry into the echelon the teachers' own
// records. The positions of both tables are kept.
void Appliquer(const std::vector<std::uint32_t>& professeurs, bool surProfesseurs,
               const std::function<void(TListeNumeros&)>& setter) {
  Traces::TListeLocale liste;
  {
    // The numbers are gathered in a scope of their own, so both tables are back at their positions
    // before the setter runs and before the list is redrawn.
    const TGardePosition p(WinProfesseur::Unite()), i(IP::Unite());
    for (const std::uint32_t professeur : professeurs) {
      // The list then holds teacher numbers instead of details numbers. The setter given must
      // expect the same kind, otherwise it would write to unrelated records bearing those numbers.
      if (surProfesseurs) {
        Traces::InsererTrie(professeur, liste.L);
        continue;
      }
      // The teacher has to be made current first, since the details are fetched, or created, for
      // the current teacher. One who can no longer be reached is left out and the others still get
      // the change.
      if (WinProfesseur::Unite().AllerA(professeur) && IP::AccederInfosProfesseurCourant())
        Traces::InsererTrie(IP::Unite().NumeroCourant(), liste.L);
    }
  }
  // With nobody to change, neither the setter nor the modification signal nor the refresh takes
  // place.
  if (liste.L.Nombre == 0) return;
  setter(liste.L);
  UniteTable::SignalerBaseModifiee();
  ActualiserListeCourante();
}

// ---- The nomenclatures

struct TNomenclature {
  // The commands fill this structure by position, so adding or moving a member means going over
  // the five calls of ModifierNomenclature. The four strings are keys for Traduire, not texts, and
  // Champ and Setter must concern the same field: the first decides whether to ask, the second
  // writes.
  NomenclatureProf::TUnite& (*Unite)();
  std::uint32_t TI::*Champ;
  const char* Titre;
  const char* Aucun;
  const char* ConfirmerUn;
  const char* ConfirmerPlusieurs;
  bool (*Setter)(TListeNumeros&, std::uint32_t);
  std::uint8_t ObjetNouveau;  // the reference list "Nouveau" opens
};

// The width factor of the display sizes 1 to 7.
int FacteurLargeur() {
  static constexpr std::array<int, 7> Facteurs = {8, 8, 8, 9, 9, 9, 10};
  // The size is brought into 1 to 7 before it becomes an index, so an out-of-range setting cannot
  // read past the table. Size 4 gives index 3 and factor 9, hence a column of 25 * 9 = 225; size 0
  // is treated as 1 and gives 200.
  return Facteurs[static_cast<std::size_t>(std::clamp(WinAffichage::TailleCourante.IndiceLargeur, 1, 7) - 1)];
}

// Returns false when nothing was chosen, and true as soon as a row was, even if the confirmation
// was then refused and nothing written. EditerColonne relies on this result to decide whether the
// entry continues.
bool ModifierNomenclature(const TNomenclature& n) {
  if (WinFichier::EnConsultation()) return false;
  // The teachers are taken before the pop-up opens, so the change goes to those selected when the
  // command started.
  const std::vector<std::uint32_t> professeurs = ProfesseursSelectionnes();
  void* h = n.Unite().Handle();
  const char* aucun = n.Aucun;
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire(n.Titre);
  choix.Colonnes = {{"1", 25 * FacteurLargeur()}};
  choix.NombreLignes = n.Unite().Nombre() + 1;
  choix.ObjetNouveau = n.ObjetNouveau;
  // The count is asked of the table each time instead of being fixed at opening, so records added
  // through "Nouveau" can be taken into account. The extra one is the none row.
  choix.Recompter = [unite = n.Unite] { return unite().Nombre() + 1; };
  choix.Texte = [h, aucun, unite = n.Unite](std::uint32_t ligne, std::size_t) -> std::string {
    if (ligne == 0) return Traduire(aucun);
    return unite().Valeur(Xi::NumeroAuRang(h, ligne, NomenclatureProf::IndexLibelle),
                            &TNomenclatureProf::Libelle);
  };
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  // The answer counts from 1, and 0 means cancelled; a missing hook gives the same 0.
  const std::uint32_t rang = choisir ? choisir(choix) : 0;
  if (rang == 0 || rang > WinAffRessource::NombreDeLignes(choix)) return false;
  // For a single item the question protects an existing value only: a teacher whose field is 0 is
  // changed without being asked about.
  if (NombreElementsSelectionnes() < 2) {
    if (ValeurDetails(ProfesseurDeDepart(professeurs), n.Champ) != 0 && !Confirmer(n.ConfirmerUn))
      return true;
  } else if (!ConfirmerPlusieurs(n.ConfirmerPlusieurs)) {
    return true;
  }
  // The rank must be read in the same label index that supplied the texts. If the rows are the
  // none row, A and B, choosing B gives 3 and so the record of rank 2, while choosing the none row
  // gives 1 and writes 0, which clears the field.
  const std::uint32_t valeur =
      rang == 1 ? 0 : Xi::NumeroAuRang(h, rang - 1, NomenclatureProf::IndexLibelle);
  Appliquer(professeurs, false, [&](TListeNumeros& l) { n.Setter(l, valeur); });
  return true;
}

// These wrappers give the five details setters one signature, so that TNomenclature can hold any
// of them as a plain function pointer.
bool SetterGrade(TListeNumeros& l, std::uint32_t v) { return IP::ModifierGradeInfosProfesseurs(l, v); }
bool SetterModaliteAffectation(TListeNumeros& l, std::uint32_t v) {
  return IP::ModifierModaliteAffectationInfosProfesseurs(l, v);
}
bool SetterModaliteService(TListeNumeros& l, std::uint32_t v) {
  return IP::ModifierModaliteServiceInfosProfesseurs(l, v);
}
bool SetterFonction(TListeNumeros& l, std::uint32_t v) {
  return IP::ModifierFonctionProfInfosProfesseurs(l, v);
}
bool SetterNatureSupport(TListeNumeros& l, std::uint32_t v) {
  return IP::ModifierNatureSupportInfosProfesseurs(l, v);
}

// ---- The dates

struct TDate {
  // Filled by position as well. SurProfesseurs tells Appliquer which record numbers to collect and
  // has to agree with the table that Setter writes to.
  const char* Titre;
  int Position;
  const char* ConfirmerPlusieurs;
  TDateTime (*Lire)(std::uint32_t professeur);
  bool SurProfesseurs;
  bool (*Setter)(TListeNumeros&, TDateTime);
};

// Unlike the nomenclatures, a refused confirmation returns false here, so a refused date does not
// carry the entry on to another cell.
bool ModifierDate(const TDate& d) {
  if (WinFichier::EnConsultation()) return false;
  const std::vector<std::uint32_t> professeurs = ProfesseursSelectionnes();
  TDateTime date = 0;
  // While an entry is carried down a column, the pop-up starts from the last date accepted, even
  // if the teacher has one of his own.
  if (SaisieVSEnContinu) {
    date = DateMemorisee;
  } else {
    date = d.Lire(ProfesseurDeDepart(professeurs));
    // A date not above 0 means none, and the pop-up then starts from the present moment.
    if (!(date > 0)) date = Now();
  }
  // The pop-up receives the starting date by reference and replaces it with the one entered.
  // Without the hook the command ends as if cancelled.
  if (!Services.SaisirDate || !Services.SaisirDate(Traduire(d.Titre), d.Position, date))
    return false;
  // A single teacher's date is replaced without a question, even when he already has one.
  if (!ConfirmerPlusieurs(d.ConfirmerPlusieurs)) return false;
  // Remembered only once confirmed, so a refused date is not offered again as a starting point.
  DateMemorisee = date;
  Appliquer(professeurs, d.SurProfesseurs, [&](TListeNumeros& l) { d.Setter(l, date); });
  return true;
}

// These readers give 0 for a teacher without details, which ModifierDate takes as no date.
TDateTime LireDateGrade(std::uint32_t p) { return ValeurDetails(p, &TI::DateGrade); }
TDateTime LireDateAffectation(std::uint32_t p) { return ValeurDetails(p, &TI::DateAffectation); }
TDateTime LireDateInspection(std::uint32_t p) { return ValeurDetails(p, &TI::DateInspection); }

bool SetterDateGrade(TListeNumeros& l, TDateTime v) {
  return IP::ModifierDateGradeInfosProfesseurs(l, v);
}
bool SetterDateEchelon(TListeNumeros& l, TDateTime v) {
  return WinProfesseur::ModifierDateEntreeEchelonProfesseurs(l, v);
}
bool SetterDateAffectation(TListeNumeros& l, TDateTime v) {
  return IP::ModifierDateAffectationInfosProfesseurs(l, v);
}
bool SetterDateInspection(TListeNumeros& l, TDateTime v) {
  return IP::ModifierDateInspectionInfosProfesseurs(l, v);
}

const TDate DateGrade{"WinAffVSProfesseurTitreSaisieGrade", 40,
                      "WinAffVSProfesseurConfirmerModifDateGrade", &LireDateGrade, false,
                      &SetterDateGrade};
// The one date written on the teachers' own records: the reader, the true flag and the setter all
// point to that table and have to change together.
const TDate DateEchelonGrade{"WinAffVSProfesseurTitreSaisieDateEchelon", 40,
                             "WinAffVSProfesseurConfirmerModifDateEntreeEchelon", &DateEchelon,
                             true, &SetterDateEchelon};
const TDate DateAffectation{"WinAffVSProfesseurTitreSaisieAffectation", 60,
                            "WinAffVSProfesseurConfirmerModifDateAffectation",
                            &LireDateAffectation, false, &SetterDateAffectation};
const TDate DateInspection{"WinAffVSProfesseurTitreSaisieInspection", 75,
                           "WinAffVSProfesseurConfirmerModifDateInspection", &LireDateInspection,
                           false, &SetterDateInspection};

// The change routine of each column, by catalogue index.
bool ModifierDeColonne(std::uint8_t colonne) {
  switch (colonne) {
    case AP::ColProfCodeGrade: return ModifierCodeGrade();
    case AP::ColProfDateGrade: return ModifierDateGrade();
    // This routine returns nothing, so true stands in for its result.
    case AP::ColProfEchelonGrade: ModifierEchelonGrade(); return true;
    case AP::ColProfDateEchelon: return ModifierDateEchelon();
    case AP::ColProfModAffectatuin: return ModifierModaliteAffectation();
    case AP::ColProfDateAffectation: return ModifierDateAffectation();
    case AP::ColProfModService: return ModifierModaliteService();
    case AP::ColProfDateInspection: return ModifierDateInspection();
    case AP::ColProfFonction: return ModifierFonction();
    case AP::ColProfNatureSupport: return ModifierNatureSupport();
    case AP::ColProfSupport: return ModifierSupport();
    default: return false;
  }
}

}  // namespace

std::string TexteSupport(std::uint8_t support) {
  switch (support) {
    case 0: return Traduire("WinAffVSProfesseurPrincipal");
    case 1: return Traduire("WinAffVSProfesseurSecondaire");
    default: return Traduire("WinAffVSProfesseurGele");
  }
}

bool EstColonneVS(std::uint8_t colonne) {
  // Holds only as long as the catalogue numbers these columns without a gap or a stranger between
  // ColProfCodeGrade and ColProfSupport.
  return colonne >= AP::ColProfCodeGrade && colonne <= AP::ColProfSupport;
}

bool ModifierCodeGrade() {
  return ModifierNomenclature({&WinGrade::Unite, &TI::Grade, "WinAffVSProfesseurCodeGrade",
                               "WinAffVSPRofesseurAucun", "WinAffVSProfesseurChangerCodeGrade",
                               "WinAffVSProfesseurConfirmerModifCodeGrade", &SetterGrade, 10});
}
bool ModifierModaliteAffectation() {
  return ModifierNomenclature(
      {&WinModaliteAffectation::Unite, &TI::ModaliteAffectation,
       "WinAffVSProfesseurModaliteAffectation", "WinAffVSProfesseurAucune",
       "WinAffVSProfesseurChangerModaliteAffectation",
       "WinAffVSProfesseurConfirmerModifModaliteAffectation", &SetterModaliteAffectation, 11});
}
bool ModifierModaliteService() {
  return ModifierNomenclature(
      {&WinModaliteService::Unite, &TI::ModaliteService, "WinAffVSProfesseurModaliteService",
       "WinAffVSProfesseurAucune", "WinAffVSProfesseurChangerModaliteService",
       "WinAffVSProfesseurConfirmerModifModaliteService", &SetterModaliteService, 12});
}
bool ModifierFonction() {
  return ModifierNomenclature({&WinFonctionProf::Unite, &TI::FonctionProf,
                               "WinAffVSProfesseurFonction", "WinAffVSProfesseurAucune",
                               "WinAffVSProfesseurChangerFonction",
                               "WinAffVSProfesseurConfirmerModifFonction", &SetterFonction, 13});
}
bool ModifierNatureSupport() {
  return ModifierNomenclature(
      {&WinNatureSupport::Unite, &TI::NatureSupport, "WinAffVSProfesseurNatureSupport",
       "WinAffVSPRofesseurAucune", "WinAffVSProfesseurChangerNatureSupport",
       "WinAffVSProfesseurConfirmerModifNatureSupport", &SetterNatureSupport, 14});
}

bool ModifierDateGrade() { return ModifierDate(DateGrade); }
bool ModifierDateEchelon() { return ModifierDate(DateEchelonGrade); }
bool ModifierDateAffectation() { return ModifierDate(DateAffectation); }
bool ModifierDateInspection() { return ModifierDate(DateInspection); }

void ModifierEchelonGrade() {
  if (WinFichier::EnConsultation()) return;
  const std::vector<std::uint32_t> professeurs = ProfesseursSelectionnes();
  // Starts at 0 when the first teacher has no echelon; the entry window overwrites it in place.
  std::int32_t valeur = ValeurDetails(ProfesseurDeDepart(professeurs), &TI::EchelonGrade);
  if (!Services.SaisirEchelon || !Services.SaisirEchelon(valeur)) return;
  // An entry left empty comes back as -1 and is refused like 12 would be, so this command cannot
  // clear an echelon. Clearing is done by AppliquerEchelonSaisi.
  if (valeur < EchelonMin || valeur > EchelonMax) {
    Informer("WinAffVSProfesseurEchelonHorsLimite");
    return;
  }
  if (!ConfirmerPlusieurs("WinAffVSProfesseurConfirmerModifEchelonGrade")) return;
  Appliquer(professeurs, false,
            [valeur](TListeNumeros& l) { IP::ModifierEchelonGradeInfosProfesseurs(l, valeur); });
}

std::uint32_t ChoisirSupport() {
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("FicRessourcesSupportTitre");
  choix.Colonnes = {{"1", 140}};
  choix.NombreLignes = 3;
  choix.Texte = [](std::uint32_t ligne, std::size_t) -> std::string {
    // The order of the keys is the order of the stored values 0, 1 and 2, because ModifierSupport
    // derives the value from the row chosen.
    static constexpr const char* Cles[] = {"FicRessourcesPrincipal", "FicRessourcesSecondaire",
                                           "FicRessourcesGEle"};
    return ligne < 3 ? Traduire(Cles[ligne]) : std::string();
  };
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  const std::uint32_t rang = choisir ? choisir(choix) : 0;
  // Anything outside the three rows is turned into 0, so the caller can subtract 1 without
  // checking further.
  return rang >= 1 && rang <= 3 ? rang : 0;
}

bool ModifierSupport() {
  if (WinFichier::EnConsultation()) return false;
  const std::vector<std::uint32_t> professeurs = ProfesseursSelectionnes();
  const std::uint32_t rang = ChoisirSupport();
  if (rang == 0) return false;
  // Refusing still returns true, since a row was chosen. With one teacher there is no question,
  // whatever support he had.
  if (!ConfirmerPlusieurs("WinAffVSProfesseurConfirmerModifSupport")) return true;
  // Row 1 becomes 0 (Principal) and row 3 becomes 2 (Gelé), matching TexteSupport.
  const auto support = static_cast<std::uint8_t>(rang - 1);
  Appliquer(professeurs, false,
            [support](TListeNumeros& l) { IP::ModifierSupportInfosProfesseurs(l, support); });
  return true;
}

bool ChampVide(std::uint8_t colonne, std::uint32_t professeur) {
  // A teacher without details reads as 0 everywhere, so his details columns all count as empty.
  // The echelon date goes through DateEchelon because it lives in the teacher's record.
  switch (colonne) {
    case AP::ColProfCodeGrade: return ValeurDetails(professeur, &TI::Grade) == 0;
    case AP::ColProfDateGrade: return !(ValeurDetails(professeur, &TI::DateGrade) > 0);
    case AP::ColProfEchelonGrade: return ValeurDetails(professeur, &TI::EchelonGrade) == 0;
    case AP::ColProfDateEchelon: return !(DateEchelon(professeur) > 0);
    case AP::ColProfModAffectatuin: return ValeurDetails(professeur, &TI::ModaliteAffectation) == 0;
    case AP::ColProfDateAffectation: return !(ValeurDetails(professeur, &TI::DateAffectation) > 0);
    case AP::ColProfModService: return ValeurDetails(professeur, &TI::ModaliteService) == 0;
    case AP::ColProfDateInspection: return !(ValeurDetails(professeur, &TI::DateInspection) > 0);
    case AP::ColProfFonction: return ValeurDetails(professeur, &TI::FonctionProf) == 0;
    case AP::ColProfNatureSupport: return ValeurDetails(professeur, &TI::NatureSupport) == 0;
    default: return false;  // the support always holds one of its three values
  }
}

bool EditerColonne(std::uint8_t colonne, std::uint32_t professeur, bool& continuer) {
  continuer = false;
  // The move is not undone: with this teacher current, ProfesseurDeDepart starts the pop-up from
  // his value if he is among the selected. The change itself goes to the whole selection.
  if (!EstColonneVS(colonne) || !WinProfesseur::Unite().AllerA(professeur)) return false;
  const TGardePosition garde(IP::Unite());
  // Has to be read before the change, which would fill the field and make the cell look as if it
  // had held a value.
  const bool vide = ChampVide(colonne, professeur);
  const bool valide = ModifierDeColonne(colonne);
  continuer = colonne != AP::ColProfSupport && vide && valide;
  // Depends on the column alone and not on the routine's result. The sort itself is left to
  // whoever ends the entry, so rows do not move while cells are being filled.
  if (WinTri::Etat().Reglages.Professeurs[0] == colonne) TriARefaire = true;
  return true;
}

std::string TexteEchelonInitial(std::uint32_t professeur) {
  const std::int32_t e = ValeurDetails(professeur, &TI::EchelonGrade);
  return e == 0 ? std::string("1") : IntToStr(e);
}

bool AppliquerEchelonSaisi(std::uint32_t professeur, const std::string& texte,
                           bool validationExterieure, bool& continuer) {
  continuer = false;
  if (WinFichier::EnConsultation()) return false;
  // Read before the write for the same reason as in EditerColonne: afterwards the old state is
  // lost.
  const bool aucun = ValeurDetails(professeur, &TI::EchelonGrade) == 0;
  continuer = aucun && !validationExterieure;
  std::int32_t valeur = 0;
  if (!texte.empty()) {
    // Text that is not a number becomes -1 and fails the range test, so "abc" and "12" get the
    // same message. A typed "0" is refused too; only an empty text leaves valeur at 0 and clears
    // the echelon.
    valeur = StrToIntDef(texte, -1);
    if (valeur < EchelonMin || valeur > EchelonMax) {
      continuer = false;
      Informer("WinAffVSProfesseurEchelonHorsLimite");
      return false;
    }
  }
  bool ecrit = false;
  {
    // The write acts on the current details record, so it has to happen while both guards are
    // alive. A value to set may create the record, whereas clearing only looks for an existing one
    // and leaves ecrit false when there is none.
    const TGardePosition p(WinProfesseur::Unite()), i(IP::Unite());
    // Clearing a teacher without details has nothing to clear.
    if (WinProfesseur::Unite().AllerA(professeur) &&
        (valeur != 0 ? IP::AccederInfosProfesseurCourant()
                     : IP::AllerAuInfosProfesseurDeProfesseur(professeur)))
      ecrit = IP::ModifierEchelonGradeInfosProfesseurCourant(valeur);
  }
  if (WinTri::Etat().Reglages.Professeurs[0] == AP::ColProfEchelonGrade) TriARefaire = true;
  UniteTable::SignalerBaseModifiee();
  ActualiserListeCourante();
  return ecrit;
}

const char* CleTitreCommun(std::uint8_t colonne) {
  // Relies on the four grade columns being consecutive in the catalogue.
  if (colonne >= AP::ColProfCodeGrade && colonne <= AP::ColProfDateEchelon)
    return "WinAffVSProfesseurGrade";
  if (colonne == AP::ColProfModAffectatuin || colonne == AP::ColProfDateAffectation)
    return "WinAffVSProfesseurAffectation";
  return nullptr;
}

TBornes BornesTitreCommun(std::uint8_t colonne, TBornes b, int p,
                          const std::function<std::uint8_t(int)>& colonneA,
                          const std::function<int(int)>& largeurA) {
  // Each neighbour counts when it stands where it is looked for; the others
  // are simply not added.
  const auto a = [&](int x, std::uint8_t c) { return colonneA(x) == c; };
  const auto droite = [&](int x, std::uint8_t c, int retrait) {
    // Each neighbour is expected at one fixed distance. If the grade date is hidden, the echelon
    // stands at p + 1 where the date is looked for, and the title of the grade column is not
    // widened at all.
    if (a(x, c)) b.Droite += largeurA(x) - retrait;
  };
  const auto gauche = [&](int x, std::uint8_t c) {
    // For an assignment date whose cell starts at 200, beside a modality 80 wide, the left edge
    // moves to 200 - 81 = 119.
    if (a(x, c)) b.Gauche -= largeurA(x) + 1;
  };
  switch (colonne) {
    case AP::ColProfCodeGrade:
      // With a right edge at 150 and neighbours 60, 40 and 50 wide, the edge moves by 58, 38 and
      // 48 and ends at 294.
      droite(p + 1, AP::ColProfDateGrade, 2);
      droite(p + 2, AP::ColProfEchelonGrade, 2);
      droite(p + 3, AP::ColProfDateEchelon, 2);
      break;
    case AP::ColProfDateGrade:
      gauche(p - 1, AP::ColProfCodeGrade);
      droite(p + 1, AP::ColProfEchelonGrade, 1);
      droite(p + 2, AP::ColProfDateEchelon, 1);
      break;
    case AP::ColProfEchelonGrade:
      gauche(p - 1, AP::ColProfDateGrade);
      gauche(p - 2, AP::ColProfCodeGrade);
      droite(p + 1, AP::ColProfDateEchelon, 1);
      break;
    case AP::ColProfDateEchelon:
      // The last column of the grade group has nothing to widen over on its right, and its edge is
      // drawn in by one whether or not the others are shown.
      b.Droite -= 1;
      gauche(p - 1, AP::ColProfEchelonGrade);
      gauche(p - 2, AP::ColProfDateGrade);
      gauche(p - 3, AP::ColProfCodeGrade);
      break;
    case AP::ColProfModAffectatuin:
      droite(p + 1, AP::ColProfDateAffectation, 0);
      break;
    case AP::ColProfDateAffectation:
      gauche(p - 1, AP::ColProfModAffectatuin);
      break;
    default:
      break;
  }
  return b;
}

bool TitreSurDeuxLignes(std::uint8_t colonne) {
  return colonne == AP::ColProfModService || colonne == AP::ColProfDateInspection;
}

void Initialiser() {
  // The texts come first because the commands registered further down translate their keys when
  // they run.
  Traduction::AjouterTextes(Textes);
  // The two entry hooks have no substitute, and their commands cancel without them;
  // AfficherConfirmations may stay empty, as ConfirmationsAffichees then falls back on the user's
  // preference.
  Crochets::Declarer("WinAffVSProfesseur::Services", "zem_services_fiches", Services,
                     {
                         ZEM_CROCHET(TServices, SaisirDate, "FicListeVSProfesseur"),
                         ZEM_CROCHET(TServices, SaisirEchelon, "FicListeVSProfesseur"),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, AfficherConfirmations),
                     });
  using WinCommandesMenus::DefinirOperation;
  struct TOperation {
    const char* Nom;
    void (*Routine)();
  };
  // The lambdas drop the bool results, giving routines of both return types the same pointer type.
  static const TOperation Operations[] = {
      {"WinAffVSProfesseur.ModifierCodeGrade", [] { ModifierCodeGrade(); }},
      {"WinAffVSProfesseur.ModifierDateGrade", [] { ModifierDateGrade(); }},
      {"WinAffVSProfesseur.ModifierEchelonGrade", [] { ModifierEchelonGrade(); }},
      {"WinAffVSProfesseur.ModifierDateEchelon", [] { ModifierDateEchelon(); }},
      {"WinAffVSProfesseur.ModifierModaliteAffectation", [] { ModifierModaliteAffectation(); }},
      {"WinAffVSProfesseur.ModifierDateAffectation", [] { ModifierDateAffectation(); }},
      {"WinAffVSProfesseur.ModifierModaliteService", [] { ModifierModaliteService(); }},
      {"WinAffVSProfesseur.ModifierDateInspection", [] { ModifierDateInspection(); }},
      {"WinAffVSProfesseur.ModifierFonction", [] { ModifierFonction(); }},
      {"WinAffVSProfesseur.ModifierNatureSupport", [] { ModifierNatureSupport(); }},
      {"WinAffVSProfesseur.ModifierSupport", [] { ModifierSupport(); }},
  };
  for (const TOperation& o : Operations) {
    // The pointer is copied into the registered operation, which ignores the number it is called
    // with.
    void (*routine)() = o.Routine;
    DefinirOperation(o.Nom, [routine](std::int32_t) { routine(); });
  }
}

void Finaliser() {
  // Empties the hooks and the shared entry state, so no date or pending sort is carried over to a
  // later Initialiser. The registered operations are not withdrawn here; with the hooks gone, the
  // date and echelon commands simply cancel.
  Services = TServices{};
  DateMemorisee = 0;
  SaisieVSEnContinu = false;
  TriARefaire = false;
}

}  // namespace zem::WinAffVSProfesseur
