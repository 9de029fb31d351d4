// The edits in place of the teacher lists and the deletion of teachers.

#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "framework/ChaineComposee.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::WinAffProfesseur {

namespace {


using Traduction::Traduire;
using Traduction::TraduireFormat;

// The ending of a key, where there is one, tells what its text takes: _S one string, _D one
// integer, _DD two integers. The marks $1 to $3 stand for the names of the uses and are filled
// first, by TexteRefus, which leaves the % marks for Format. The refusal keys are put together at
// run time from a root, a count word and an ending, so a search for a full key finds only this
// table. A key renamed here must still match the pieces joined by Cle.
const Traduction::TTexte TextesEdition[] = {
    {"FicRessoProfesseurDejaDansListe",
     "Un professeur de ce nom et de ce prénom existe déjà, ou la modification est refusée."},
    {"WinAffProfesseurSuppressionImpossible", "Suppression impossible"},
    {"WinAffProfesseurConfirmationSuppressionUnProfesseur_S",
     "Voulez-vous supprimer le professeur %s ?"},
    {"WinAffProfesseurConfirmationSuppressionPlusieursProfesseurs_D",
     "Voulez-vous supprimer les %d professeurs sélectionnés ?"},
    {"WinAffProfesseurConfirmationSuppressionAutresProfesseurs_D",
     "Voulez-vous supprimer les %d autres professeurs ?"},
    {"WinAffProfesseurErreurSuppressionUnProfesseur_S",
     "Le professeur %s n'a pas pu être supprimé."},
    {"WinAffProfesseurErreurSuppressionPlusieursProfesseurs_D",
     "%d professeurs n'ont pas pu être supprimés."},
    {"WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours", "des cours"},
    {"WinAffProfesseurRefProfesseurParRelationCoursRessourceDeConseilDeClasse",
     "des conseils de classe"},
    {"WinAffProfesseurRefProfesseurParServiceRepartition", "des services d'enseignement"},
    {"WinAffProfesseurRefProfesseurParRencontre", "des rencontres parents-professeurs"},
    {"WinAffProfesseurRefProfesseurParDefaut", "le programme (professeur par défaut)"},
    {"WinAffProfesseurSuppressionImpossibleUnProfesseurUnReferencement_S",
     "Le professeur %s ne peut pas être supprimé : il est utilisé par $1."},
    {"WinAffProfesseurSuppressionImpossibleUnProfesseurDeuxReferencements_S",
     "Le professeur %s ne peut pas être supprimé : il est utilisé par $1 et par $2."},
    {"WinAffProfesseurSuppressionImpossibleUnProfesseurTroisReferencements_S",
     "Le professeur %s ne peut pas être supprimé : il est utilisé par $1, par $2 et par $3."},
    {"WinAffProfesseurSuppressionImpossiblePlusieursProfesseursUnReferencement_DD",
     "%d des %d professeurs ne peuvent pas être supprimés : ils sont utilisés par $1."},
    {"WinAffProfesseurSuppressionImpossiblePlusieursProfesseursDeuxReferencements_DD",
     "%d des %d professeurs ne peuvent pas être supprimés : ils sont utilisés par $1 et par $2."},
    {"WinAffProfesseurSuppressionImpossiblePlusieursProfesseursTroisReferencements_DD",
     "%d des %d professeurs ne peuvent pas être supprimés : ils sont utilisés par $1, par $2 et "
     "par $3."},
    {"WinAffProfesseurSuppressionImpossibleTousLesProfesseursUnReferencement",
     "Aucun de ces professeurs ne peut être supprimé : ils sont utilisés par $1."},
    {"WinAffProfesseurSuppressionImpossibleTousLesProfesseursDeuxReferencements",
     "Aucun de ces professeurs ne peut être supprimé : ils sont utilisés par $1 et par $2."},
    {"WinAffProfesseurSuppressionImpossibleTousLesProfesseursTroisReferencements",
     "Aucun de ces professeurs ne peut être supprimé : ils sont utilisés par $1, par $2 et par "
     "$3."},
    {"FicRessourcesStatutTitre", "Statuts"},
    {"WinAffProfesseurStatutLibelle", "Statut"},
    {"WinAffProfesseurStatutTRMD", "Titularité"},
    {"WinAffProfesseurStatutTRMDHint", "Le statut est-il celui d'un titulaire ?"},
    {"WinAffProfesseurSelectionnerMatierePreferentielle", "Matière préférentielle"},
    {"FicMatieAucunematiere", "Aucune matière"},
    {"WinAffRessourceConfirmerModifApport",
     "Confirmez-vous la modification de l'apport de toute la sélection ?"},
    {"WinAffRessourceConfirmerModifStatut",
     "Confirmez-vous la modification du statut de toute la sélection ?"},
    {"WinAffProfesseurConfirmerModifMatierePref",
     "Confirmez-vous la modification de la matière préférentielle des professeurs sélectionnés ?"},
    {"WinConstSalles", "Salles"},
    {"WinAffProfesseurFermer", "Fermer"},
    {"WinAffProfesseurConfirmerModifSalle",
     "Confirmez-vous la modification de la salle des professeurs sélectionnés ?"},
    {"WinAffProfesseurLienImporteRefuse",
     "Le professeur %s ne peut pas être lié à ce professeur importé : son lien est conservé."},
};

// What refuses a deletion: the default teacher (bit 0), courses (10),
// class-council courses (11), meetings (22).
constexpr std::uint32_t MasqueSuppression = (1u << 0) | (1u << 10) | (1u << 11) | (1u << 22);

// Turns one bit number of a mask of uses into the words shown to the user. The cases are bit
// positions, not mask values: case 10 answers for 0x400. A bit without a case gives an empty
// string, so a bit added to MasqueSuppression needs its case here too, or the refusal would have
// no name for that use.
std::string NomReference(int bit) {
  switch (bit) {
    case 0: return Traduire("WinAffProfesseurRefProfesseurParDefaut");
    case 10: return Traduire("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours");
    case 11:
      return Traduire("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeConseilDeClasse");
    case 20: return Traduire("WinAffProfesseurRefProfesseurParServiceRepartition");
    case 22: return Traduire("WinAffProfesseurRefProfesseurParRencontre");
    default: return std::string();
  }
}

// The three formats (one, two, three names or more) of a refusal filled
// with the names of the uses found, to be used as a format.
std::string Cle(const char* racine, const char* nombre, const char* suffixe) {
  // The root ending in UnProfesseur, the count word DeuxReferencements and the ending _S give
  // WinAffProfesseurSuppressionImpossibleUnProfesseurDeuxReferencements_S, an entry of the table
  // above.
  return std::string(racine) + nombre + suffixe;
}
// All three formats are handed over before the number of names is known, and the composed string
// picks among them as the names are added. The names go in first and the % marks stay, so the
// caller still has to supply the teacher's name or the two counts, except for the form with an
// empty ending, which has no % mark.
std::string TexteRefus(const char* racine, const char* suffixe, std::uint32_t bits) {
  TypeChaineComposee c;
  ChaineComposee::Initialiser(Traduire(Cle(racine, "UnReferencement", suffixe)),
                              Traduire(Cle(racine, "DeuxReferencements", suffixe)),
                              Traduire(Cle(racine, "TroisReferencements", suffixe)), c);
  // Bits are read from the lowest up, so the names come in a fixed order whichever teacher raised
  // them. With 0x400400, bits 10 and 22 are set: the courses are named first, then the parent
  // meetings.
  for (int b = 0; b <= 30; ++b)
    if ((bits & (1u << b)) != 0) ChaineComposee::Ajouter(NomReference(b), c);
  return ChaineComposee::Texte(c);
}

void Informer(const std::string& texte, const std::string& titre = {}) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, TBoutonsMessage{mdbOk});
}
// The buttons are passed as a mask with one bit for each. Only the Yes answer gives true, so any
// other way of ending the dialogue counts as a no, and the callers then leave without writing.
bool Confirmer(const std::string& texte) {
  return VclDialogue::AfficherMessage(true, texte, "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}
// The beep is an optional service, hence the test before the call. The message speaks of a
// duplicate or a refusal because the callers only get false from the model and cannot tell the two
// apart.
void Refuser() {
  if (Services.Bip) Services.Bip();
  Informer(Traduire("FicRessoProfesseurDejaDansListe"));
}
std::string NomProfesseur(std::uint32_t professeur) { return WinProfesseur::LibelleProfesseur(professeur, 2); }
// Strips the space character from both ends and leaves tabs alone. In "  Le Goff " the first other
// character is at 2 and the last at 8, so 7 characters are kept. The early return is needed for a
// text of blanks only: the position found would be npos and substr would throw.
std::string Rogner(const std::string& t) {
  const auto d = t.find_first_not_of(' ');
  if (d == std::string::npos) return {};
  return t.substr(d, t.find_last_not_of(' ') - d + 1);
}
// UtilisationsProfesseurCourant works on the current teacher, so it is called from inside
// AppliquerA, for the teacher asked for. The result is 0 when nothing in the mask holds the
// teacher, but also if the function is never run, which is why SupprimerProfesseurs tests that the
// teacher exists first.
std::uint32_t Utilisations(std::uint32_t professeur) {
  std::uint32_t u = 0;
  WinProfesseur::Unite().AppliquerA(professeur, [&] {
    u = WinProfesseur::UtilisationsProfesseurCourant(MasqueSuppression);
    return true;
  });
  return u;
}
void ActualiserListe() { WinAffichage::ActualiserAffichage(true, 0, 0, 0); }

namespace AR = WinAffRessource;

// The row chosen (from 1) in a choice shown beside the list, 0 for none.
std::uint32_t Choisir(const AR::TChoixParametre& choix) {
  // The dialogue is a service that may not be set; having none counts as having chosen nothing.
  if (!AR::ServicesModification.Choisir) return 0;
  const std::uint32_t r = AR::ServicesModification.Choisir(choix);
  // A row made through "Nouveau" counts.
  return r <= AR::NombreDeLignes(choix) ? r : 0;
}

// The list sorted again at the end of the entry sequence when it is sorted
// on the column changed.
void MarquerRetri(std::uint8_t colonne) {
  // Only the first entry of the sort settings is compared. The flag is raised here and never
  // lowered, so a later change to another column does not cancel a sort already asked for.
  if (WinTri::Etat().Reglages.Professeurs[0] == colonne) WinTri::Etat().ProfesseursATrier = true;
}

// Every status, by its index of defaults then labels, with its kind.
AR::TChoixParametre ChoixStatuts() {
  void* h = WinStatut::Unite().Handle();
  AR::TChoixParametre choix;
  choix.Titre = Traduire("FicRessourcesStatutTitre");
  // The kind's column as wide as its longest text ("Non titulaire").
  choix.Colonnes = {{"1", 200}, {"2", 90}};
  choix.Entetes = {Traduire("WinAffProfesseurStatutLibelle"), Traduire("WinAffProfesseurStatutTRMD")};
  choix.Bulles = {std::string(), Traduire("WinAffProfesseurStatutTRMDHint")};
  choix.Alignements = {0, 1};
  choix.NombreLignes = WinStatut::NombreDeStatuts();
  // "Nouveau" opens the statuses' reference list.
  choix.ObjetNouveau = 16;
  // Statuses can be added while the dialogue is open, so the count is also given as a function
  // that can be called again, besides the number taken above.
  choix.Recompter = [] { return WinStatut::NombreDeStatuts(); };
  choix.Texte = [h](std::uint32_t ligne, std::size_t colonne) -> std::string {
    // The rows are numbered from 0 here and the ranks of the index from 1, so row 0 reads rank 1.
    // StatutDuChoix gets the chosen row already counted from 1 and adds nothing. Both must use the
    // same index, or the status written would not be the one shown.
    const std::uint32_t n = Xi::NumeroAuRang(h, ligne + 1, WinStatut::IndexDefautLibelle);
    if (colonne == 0) return WinStatut::Unite().Valeur(n, &TStatut::Libelle);
    switch (WinStatut::Unite().Valeur(n, &TStatut::Statut)) {
      case WinStatut::StatutDefinitif: return Traduire("WinAffProfesseurStatutTRMDDefinitif");
      case WinStatut::StatutProvisoire: return Traduire("WinAffProfesseurStatutTRMDProvisoire");
      default: return std::string();
    }
  };
  return choix;
}
std::uint32_t StatutDuChoix(std::uint32_t ligne) {
  return Xi::NumeroAuRang(WinStatut::Unite().Handle(), ligne, WinStatut::IndexDefautLibelle);
}

// Every subject by label, the default subject named "Aucune matière".
AR::TChoixParametre ChoixMatieres() {
  void* h = WinMatiere::Unite().Handle();
  AR::TChoixParametre choix;
  choix.Titre = Traduire("WinAffProfesseurSelectionnerMatierePreferentielle");
  choix.Colonnes = {{"1", 68}, {"2", 200}};
  choix.NombreLignes = WinMatiere::NombreDeMatieres();
  choix.Texte = [h](std::uint32_t ligne, std::size_t colonne) -> std::string {
    const std::uint32_t n = Xi::NumeroAuRang(h, ligne + 1, WinMatiere::IndexLibelleCode);
    // The default subject is a row of the index like the others and can be chosen to give up a
    // preferred subject. Only its display differs: no code, and the wording for no subject in
    // place of its stored label.
    const bool aucune = n == WinMatiere::NumeroMatiereParDefaut();
    if (colonne == 0) return aucune ? std::string() : WinMatiere::Unite().Valeur(n, &TMatiere::Code);
    return aucune ? Traduire("FicMatieAucunematiere")
                  : std::string(WinMatiere::Unite().Valeur(n, &TMatiere::Libelle));
  };
  return choix;
}
std::uint32_t MatiereDuChoix(std::uint32_t ligne) {
  // The row counts from 1 here, and the index must stay the one ChoixMatieres reads its rows from.
  return Xi::NumeroAuRang(WinMatiere::Unite().Handle(), ligne, WinMatiere::IndexLibelleCode);
}

// A choice for one teacher: the value of the row chosen written through
// `ecrire`; a refusal beeps and says so. `continuer`: the teacher had the
// default value before.
TResultatEntree EntreeParChoix(std::uint32_t professeur, const AR::TChoixParametre& choix,
                               bool continuer,
                               const std::function<bool(std::uint32_t ligne)>& ecrire) {
  // The order carries the rules: the teacher is checked before the dialogue opens, a cancelled
  // choice leaves without a message, and the base is marked as modified only once the write has
  // succeeded. Each early exit returns an empty result, so the callers test Modifie before they
  // sort or refresh.
  if (!WinProfesseur::ExisteProfesseur(professeur)) return {};
  const std::uint32_t r = Choisir(choix);
  if (r == 0) return {};
  if (!ecrire(r)) {
    Refuser();
    return {};
  }
  UniteTable::SignalerBaseModifiee();
  return {true, continuer};
}

}  // namespace

TResultatEntree EditerCiviliteProfesseur(std::uint32_t professeur) {
  // Read before the choice, because the write replaces the civility and the old value could no
  // longer be compared with the default. The existence test comes first so that no field is read
  // for a number that has no teacher.
  const bool defaut =
      WinProfesseur::ExisteProfesseur(professeur) &&
      WinProfesseur::Unite().Valeur(professeur, &TProfesseur::Civilite) ==
          WinCivilite::NumeroCiviliteParDefaut();
  const TResultatEntree e =
      EntreeParChoix(professeur, AR::ChoixCivilites(), defaut, [&](std::uint32_t r) {
        return WinProfesseur::ModifierCiviliteProfesseur(professeur, AR::CiviliteDuChoix(r));
      });
  if (e.Modifie) {
    MarquerRetri(ColProfCiv);
    ActualiserListe();
  }
  return e;
}

TResultatEntree EditerDisciplineProfesseur(std::uint32_t professeur) {
  // The old discipline has to be compared now as well: after EntreeParChoix the test would look at
  // the value the user has just chosen.
  const bool defaut =
      WinProfesseur::ExisteProfesseur(professeur) &&
      WinProfesseur::Unite().Valeur(professeur, &TProfesseur::Discipline) ==
          WinDiscipline::NumeroDisciplineParDefaut();
  const TResultatEntree e = EntreeParChoix(
      professeur, AR::ChoixDisciplines(Traduire("FicRessoDisciplines")), defaut,
      [&](std::uint32_t r) {
        return WinProfesseur::ModifierDisciplineProfesseur(professeur, AR::DisciplineDuChoix(r));
      });
  if (e.Modifie) {
    MarquerRetri(ColProfDisci);
    WinAffichage::ActualiserAffichage(true, 0, 1, 0);
  }
  return e;
}

TResultatEntree ModifierStatutProfesseur(std::uint32_t professeur) {
  // The status passes false for the continuation, so the earlier value plays no part in what
  // happens after the entry.
  TResultatEntree e = EntreeParChoix(professeur, ChoixStatuts(), false, [&](std::uint32_t r) {
    return WinProfesseur::ModifierStatutProfesseur(professeur, StatutDuChoix(r));
  });
  if (e.Modifie) {
    MarquerRetri(ColProfSta);
    WinAffichage::ActualiserAffichage(true, 0, 1, 0);
  }
  return e;
}

TResultatEntree EditerMatierePreferentielleProfesseur(std::uint32_t professeur) {
  const TResultatEntree e = EntreeParChoix(professeur, ChoixMatieres(), false, [&](std::uint32_t r) {
    return WinProfesseur::ModifierMatiereProfesseur(professeur, MatiereDuChoix(r));
  });
  if (e.Modifie) WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  return e;
}

TResultatEntree EditerMaxHeuresServicesProfesseur(std::uint32_t professeur) {
  const TResultatEntree e =
      EntreeParChoix(professeur, AR::ChoixMaxHeuresServices(), false, [&](std::uint32_t r) {
        // The row is passed on as the rank itself, without a lookup. The rows of the choice must
        // therefore follow the ranks of ModifierMaxHeuresServicesProfesseur: row 3 stores (3 - 1)
        // * 30 = 60.
        return ModifierMaxHeuresServicesProfesseur(professeur, r);
      });
  if (e.Modifie) MarquerRetri(ColProfHSMax);
  return e;
}

bool ModifierQuotiteProfesseur(std::uint32_t professeur, std::int32_t minutes) {
  // Both limits are accepted. A value out of range or an unknown teacher fails without a message,
  // whereas a refusal by the model, further down, beeps and informs the user.
  if (minutes < 0 || minutes > QuotiteMax || !WinProfesseur::ExisteProfesseur(professeur))
    return false;
  if (!WinProfesseur::ModifierQuotiteServiceProfesseur(professeur, minutes)) {
    Refuser();
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  MarquerRetri(ColProfApp);
  WinAffichage::ActualiserAffichage(true, 0, 1, 0);
  return true;
}

void AffecterApportSelection() {
  // Kind 2 is the list whose selection holds teacher numbers; for another current list the command
  // does nothing.
  if (WinAffichage::GenreListeCourante() != 2 || !Services.SaisirApport) return;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  if (s.Nombre == 0) return;
  // The entry starts from the quota of the first teacher selected. The elements of the list count
  // from 1, so the empty selection has to be ruled out before this line. The range is checked
  // after the entry, before any teacher is changed.
  std::int32_t minutes = WinProfesseur::Unite().Valeur(s.Valeur(1), &TProfesseur::QuotiteService);
  if (!Services.SaisirApport(minutes) || minutes < 0 || minutes > QuotiteMax) return;
  // The value is already known, so the choice passed is empty and the function ignores the row it
  // receives.
  AR::TChoixParametre sansChoix;
  AR::ModifierProfesseursSelectionnes(sansChoix, "WinAffRessourceConfirmerModifApport", ColProfApp,
                                      [minutes](std::uint32_t professeur, std::uint32_t) {
                                        return WinProfesseur::ModifierQuotiteServiceProfesseur(
                                            professeur, minutes);
                                      });
}

void ModifierStatutSelection() {
  // Unlike the quota, the choice is left to the shared function, which gives back the chosen row
  // with each teacher; the row is turned into a status at each call.
  AR::ModifierProfesseursSelectionnes(ChoixStatuts(), "WinAffRessourceConfirmerModifStatut",
                                      ColProfSta, [](std::uint32_t professeur, std::uint32_t r) {
                                        return WinProfesseur::ModifierStatutProfesseur(
                                            professeur, StatutDuChoix(r));
                                      });
}

void ModifierMatierePreferentielleSelection() {
  // Asked whatever the number of teachers selected.
  const AR::TChoixParametre choix = ChoixMatieres();
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  if (s.Nombre == 0) return;
  const std::uint32_t r = Choisir(choix);
  if (r == 0 || !Confirmer(Traduire("WinAffProfesseurConfirmerModifMatierePref"))) return;
  // The row becomes a subject number once, before any teacher is changed, and the function below
  // carries that number by value.
  const std::uint32_t matiere = MatiereDuChoix(r);
  AR::TChoixParametre sansChoix;
  // The question has just been asked above, so no key is passed for it.
  AR::ModifierProfesseursSelectionnes(sansChoix, nullptr, ColProfMatierePref,
                                      [matiere](std::uint32_t professeur, std::uint32_t) {
                                        return WinProfesseur::ModifierMatiereProfesseur(professeur,
                                                                                        matiere);
                                      });
}

namespace {

AR::TChoixParametre ChoixSalles(const TChoixSalles& salles) {
  AR::TChoixParametre choix;
  choix.Titre = Traduire("WinConstSalles");
  choix.TexteAnnuler = Traduire("WinAffProfesseurFermer");
  choix.Colonnes = {{"1", 100}, {"2", 100}};
  choix.NombreLignes = static_cast<std::uint32_t>(salles.Salles.size());
  // The rooms are captured by value: the function is stored in the choice and must not refer to a
  // list that belongs to the caller.
  choix.Texte = [salles](std::uint32_t ligne, std::size_t colonne) {
    return TexteChoixSalle(salles, ligne, colonne);
  };
  return choix;
}

}  // namespace

TResultatEntree EditerSalleRencontreProfesseur(bool ligneDeCreation, std::uint32_t professeur) {
  // The creation row holds no teacher: nothing to give a room to.
  if (ligneDeCreation || !WinProfesseur::ExisteProfesseur(professeur)) return {};
  // One list both fills the dialogue and translates the answer, row 1 being Salles[0]. Fetching
  // the rooms again after the choice could put another room at that position.
  const TChoixSalles salles = SallesRencontre();
  const std::uint32_t r = Choisir(ChoixSalles(salles));
  if (r == 0) return {};
  return {ModifierSalleRencontreProfesseur(false, professeur, salles.Salles[r - 1]), false};
}

void ModifierSalleRencontreSelection() {
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  if (s.Nombre == 0 || !Services.AffecterSalleRencontre) return;
  const TChoixSalles salles = SallesRencontre();
  const std::uint32_t r = Choisir(ChoixSalles(salles));
  if (r == 0) return;
  // The question is asked from two teachers up; for a single one the choice of the room is enough.
  if (s.Nombre >= 2 && !Confirmer(Traduire("WinAffProfesseurConfirmerModifSalle"))) return;
  // A copy: the refresh may rebuild the selection.
  const std::vector<std::uint32_t> professeurs(s.Elements, s.Elements + s.Nombre);
  bool fait = false;
  // The call stands to the left of || on purpose. The other way round, the first success would
  // make fait true and the remaining teachers would be skipped. A teacher refused does not stop
  // the loop, and one success is enough for the base to be marked and the display refreshed once.
  for (const std::uint32_t p : professeurs)
    fait = Services.AffecterSalleRencontre(p, salles.Salles[r - 1]) || fait;
  if (!fait) return;
  UniteTable::SignalerBaseModifiee();
  WinAffichage::ActualiserAffichage(true, 1, 1, 1);
}

// Registers the table above; it has to run before these texts are asked for through Traduire.
void InitialiserTextesEdition() { Traduction::AjouterTextes(TextesEdition); }

std::uint32_t CreerProfesseurDeLaListe(TSourceProfesseurs* source, const std::string& nom,
                                       const std::string& prenom) {
  // Trimming comes before cutting, so leading blanks do not use up the 30 and 16 characters kept.
  // A name or first name made of blanks becomes empty and creates nothing, without a message.
  const std::string n = Rogner(nom).substr(0, 30), p = Rogner(prenom).substr(0, 16);
  if (n.empty() || p.empty()) return 0;
  if (!WinProfesseur::CreerProfesseur(n, p)) {
    Refuser();
    return 0;
  }
  // The teacher just created is the current one. Its number is kept at once, before the refresh
  // below has a chance to move the position.
  const std::uint32_t nouveau = WinProfesseur::Unite().NumeroCourant();
  DefinirExtractionProfesseur(true);
  // The source is optional: a null pointer only skips this marking, the teacher is created all the
  // same.
  if (source) source->MarquerAjoutsNouveaux();
  ActualiserListe();
  return nouveau;
}

bool ModifierTexteProfesseur(std::uint32_t professeur, std::uint8_t colonne,
                             const std::string& texte) {
  // The column serves as an index into the table of columns, so it is checked before use. Columns
  // that are not edited as text, or that have no function to write them, are turned down as well.
  if (colonne >= NombreColonnes) return false;
  const TypeColonneProfesseur& c = Colonnes()[colonne];
  if (c.GenreEdition != TGenreEdition::Texte || !c.Modifier) return false;
  std::string v = Rogner(texte);
  // A maximum length of 0 or less means no limit. A longer text is shortened without a message.
  if (c.LongueurMax > 0 && v.size() > static_cast<std::size_t>(c.LongueurMax))
    v.resize(static_cast<std::size_t>(c.LongueurMax));
  if (v.empty() && c.Obligatoire) return false;
  // The column's function receives only the text and writes to the current teacher, so the move
  // must come just before it. Coming after the checks, it leaves the position alone when the text
  // is rejected.
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return false;
  if (!c.Modifier(v)) {
    Refuser();
    return false;
  }
  ActualiserListe();
  return true;
}

bool ModifierHeuresP1Professeur(std::uint32_t professeur, const std::string& texte) {
  const std::string t = Rogner(texte);
  // An empty text means 0. A text that is not a number becomes -1 and is caught by the range test
  // below, so "abc" is rejected while "" clears the hours.
  const std::int32_t heures = t.empty() ? 0 : StrToIntDef(t, -1);
  if (heures < 0 || heures > 999 || !WinProfesseur::AllerAuProfesseur(professeur)) return false;
  if (!WinProfesseur::ModifierNombreHeuresP1ProfesseurCourant(heures)) return false;
  // Hours other than 0 also make the teacher a possible replacement. Going back to 0 leaves that
  // mark as it is; BasculerRemplacantPotentielProfesseur is the way to remove it.
  if (heures != 0) WinProfesseur::ModifierRemplacantPotentielProfesseurCourant(true);
  ActualiserListe();
  return true;
}

bool BasculerRemplacantPotentielProfesseur(std::uint32_t professeur) {
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return false;
  // The new value is the opposite of the one in the buffer, so the buffer must already hold this
  // teacher. The display is refreshed even after a refusal.
  const bool fait =
      WinProfesseur::ModifierRemplacantPotentielProfesseurCourant(!WinProfesseur::Unite().Tampon()->RemplacantPotentiel);
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  return fait;
}

bool ModifierMaxHeuresServicesProfesseur(std::uint32_t professeur, std::uint32_t rang) {
  // Ranks 1 to 21 stand for 0 to 600 in steps of 30. The test on rank 0 also keeps the unsigned
  // subtraction from wrapping round.
  if (rang < 1 || rang > 21 || !WinProfesseur::AllerAuProfesseur(professeur)) return false;
  return WinProfesseur::ModifierMaxHeuresServicesProfesseurCourant(static_cast<std::int32_t>(rang - 1) * 30);
}

bool ModifierSalleRencontreProfesseur(bool ligneDeCreation, std::uint32_t professeur,
                                      std::uint32_t salle) {
  // The creation row holds no teacher: the room would go to whichever
  // teacher the list's current row happens to hold.
  if (ligneDeCreation || !WinProfesseur::ExisteProfesseur(professeur)) return false;
  if (!Services.AffecterSalleRencontre || !Services.AffecterSalleRencontre(professeur, salle))
    return false;
  WinAffichage::ActualiserAffichage(true, 1, 1, 1);
  return true;
}

bool ModifierProfesseurImporte(std::uint32_t professeur, std::uint32_t importe) {
  if (!WinProfesseur::ExisteProfesseur(professeur) || !Services.CreerLienImporte) return false;
  // The old link is read before the new one is made, since afterwards the same question could
  // return the new link. A value of 0 means that there was none, or that the service is not set.
  const std::uint32_t ancien =
      Services.LienProfesseurImporte ? Services.LienProfesseurImporte(professeur) : 0;
  // The new link first: when it is refused the old one stays.
  if (!Services.CreerLienImporte(professeur, importe)) {
    Informer(TraduireFormat("WinAffProfesseurLienImporteRefuse", NomProfesseur(professeur)));
    return false;
  }
  if (ancien != 0 && Services.SupprimerLienImporte) Services.SupprimerLienImporte(ancien);
  ActualiserListe();
  return true;
}

bool SupprimerProfesseurs(const std::vector<std::uint32_t>& professeurs) {
  std::vector<std::uint32_t> restants;
  std::vector<std::uint32_t> refuses;
  std::uint32_t raisons = 0;
  // Sorts the teachers into those that can go and those that are in use, passing over numbers that
  // no longer exist. Nothing is deleted in this loop, so a later no to the question leaves the
  // base untouched.
  for (auto it = professeurs.rbegin(); it != professeurs.rend(); ++it) {
    if (!WinProfesseur::ExisteProfesseur(*it)) continue;
    const std::uint32_t u = Utilisations(*it);
    if (u != 0) {
      // The reasons of all the refused teachers are merged. If one is held by courses and another
      // by meetings, the single message names both uses without saying who has which.
      raisons |= u;
      refuses.push_back(*it);
    } else {
      restants.push_back(*it);
    }
  }
  const auto j = static_cast<std::int64_t>(refuses.size());
  const auto a = static_cast<std::int64_t>(restants.size());
  std::string refus;
  // Three wordings: one teacher refused is named; several refused with some left over gives two
  // counts; several refused with none left needs no count. With 2 refused and 3 free, the counts
  // are 2 and 2 + 3 = 5.
  if (j == 1)
    refus = Format(TexteRefus("WinAffProfesseurSuppressionImpossibleUnProfesseur", "_S", raisons),
                   NomProfesseur(refuses[0]));
  else if (j > 1 && a > 0)
    refus = Format(
        TexteRefus("WinAffProfesseurSuppressionImpossiblePlusieursProfesseurs", "_DD", raisons),
        j, j + a);
  else if (j > 1)
    refus = TexteRefus("WinAffProfesseurSuppressionImpossibleTousLesProfesseurs", "", raisons);
  // Nothing can be deleted, so there is no question to ask. An empty refusal here means that no
  // number given matched a teacher, and the function then ends without a message.
  if (a == 0) {
    if (!refus.empty()) Informer(refus, Traduire("WinAffProfesseurSuppressionImpossible"));
    return false;
  }
  // The refusal and the question share one dialogue. After a refusal the plural wording speaks of
  // the other teachers, as in "2 des 5" followed by "les 3 autres".
  std::string question = refus.empty() ? std::string() : refus + "\n";
  if (a == 1)
    question += TraduireFormat("WinAffProfesseurConfirmationSuppressionUnProfesseur_S",
                               NomProfesseur(restants[0]));
  else
    question += TraduireFormat(refus.empty()
                                   ? "WinAffProfesseurConfirmationSuppressionPlusieursProfesseurs_D"
                                   : "WinAffProfesseurConfirmationSuppressionAutresProfesseurs_D",
                               a);
  if (!Confirmer(question)) return false;
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  for (std::uint32_t n : restants) Traces::InsererTrie(n, liste);
  // The list works both ways: it goes in with the teachers to delete and comes back with those
  // that could not be, so its count is read again just after.
  WinProfesseur::SupprimerProfesseurs(liste);
  const std::uint32_t echecs = liste.Nombre;
  if (echecs != 0) {
    TypeInfosListe& i = WinAffichage::InfosListe(2);
    // The failures become the new selection, so the user sees which teachers are left. The
    // selection is emptied first, as it may still hold numbers that have just been deleted.
    Traces::ViderListe(i.Selection);
    for (std::uint32_t k = 1; k <= liste.Nombre; ++k) Traces::InsererTrie(liste.Valeur(k), i.Selection);
    if (i.Liste) i.Liste->AppliquerSelection(i.Selection);
    Informer(echecs == 1
                 ? TraduireFormat("WinAffProfesseurErreurSuppressionUnProfesseur_S",
                                  NomProfesseur(liste.Valeur(1)))
                 : TraduireFormat("WinAffProfesseurErreurSuppressionPlusieursProfesseurs_D",
                                  static_cast<std::int64_t>(echecs)));
  }
  // Released only now, because the messages above still read names through it; the return uses the
  // count copied earlier.
  Traces::LibererListe(liste);
  ActualiserListe();
  // True as soon as one teacher is gone: 1 failure out of 3 gives true, 3 out of 3 gives false.
  return echecs < restants.size();
}

bool SupprimerProfesseurCourantAvecConfirmation() {
  // Deletes the teacher the unit stands on, with the same mask and wording as the deletion of
  // several. The number 0 means that there is no current teacher. The list is not refreshed here,
  // so that is left to the caller.
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  if (professeur == 0) return false;
  const std::uint32_t u = WinProfesseur::UtilisationsProfesseurCourant(MasqueSuppression);
  if (u != 0) {
    Informer(Format(TexteRefus("WinAffProfesseurSuppressionImpossibleUnProfesseur", "_S", u),
                    NomProfesseur(professeur)),
             Traduire("WinAffProfesseurSuppressionImpossible"));
    return false;
  }
  if (!Confirmer(TraduireFormat("WinAffProfesseurConfirmationSuppressionUnProfesseur_S",
                                NomProfesseur(professeur))))
    return false;
  return WinProfesseur::SupprimerProfesseurCourant(false);
}

}  // namespace zem::WinAffProfesseur
