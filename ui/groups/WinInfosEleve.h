#pragma once
// What the student's sheet writes, without a screen: the identity and
// schooling of a student (each field written at once through the student
// table's setters, a refusal told in the sheet's words), the choices its
// combos offer, its options and parts, and its two guardians (loaded with
// their other students, given, taken away, chosen as recipients of the
// meetings' letters, met apart or together).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/DateHeure.h"
#include "ui/groups/WinSaisieResponsable.h"

namespace zem {

namespace WinInfosEleve {

// ---- The identity and schooling sheet
enum class TChampEleve : std::uint8_t {
  Nom, Prenom, Email, NumeroNational, Adresse1, Adresse2, CodePostal, Telephone,  // texts
  Sexe, Redoublant, AvecSMS, Lieu, Pays, MEF, Regime, RegimeSortie, Ville         // values
};
enum class TEcriture : std::uint8_t {
  Ecrit,               // written
  Inchange,            // the same as stored: nothing written
  Refuse,              // refused by the table (another student with that key, consultation)
  NumeroNationalPris,  // another student has that national number
};
// A text written to the student (cut to the field's capacity). Name, first
// names and e-mail refused: "FicAffInfosEleveIdentEleveExisteDeja" with a
// beep; a national number taken: "FicAffInfosEleveIdentEleveNumeroNationalExisteDeja".
// The address lines and the postal code are written only when changed.
TEcriture EcrireTexte(std::uint32_t eleve, TChampEleve champ, std::string_view texte);
// A value written: the sex (0 masculine, 1 feminine), a flag (0 or 1), a
// record (0 none; a regime or exit regime must be one).
TEcriture EcrireValeur(std::uint32_t eleve, TChampEleve champ, std::uint32_t valeur);
// The birth date: today's date means none (0).
TEcriture EcrireDateNaissance(std::uint32_t eleve, TDateTime date, TDateTime aujourdhui);
// The town typed: an existing one, else made; an empty text gives none.
TEcriture EcrireVille(std::uint32_t eleve, std::string_view texte);
// The text of a field as the sheet shows it (texts as stored).
std::string TexteChamp(std::uint32_t eleve, TChampEleve champ);
std::uint32_t ValeurChamp(std::uint32_t eleve, TChampEleve champ);

// The records the combos offer, in their order: birth places (by name),
// countries (by nationality), formations (by label), regimes, exit regimes.
std::vector<std::uint32_t> ChoixDuChamp(TChampEleve champ);
// The text of a choice: a place's name, a country's nationality, a
// formation's long label, a regime's label (the default one: "Sans
// régime"), an exit regime's code and description.
std::string TexteChoix(TChampEleve champ, std::uint32_t numero);

// Options 1 to 12: the subject of an option (0 none); the option given a
// subject (the default subject takes the option away); true when changed.
inline constexpr std::uint32_t NombreOptions = 12;
std::uint32_t MatiereOption(std::uint32_t eleve, std::uint32_t ordre);
bool ModifierOption(std::uint32_t eleve, std::uint32_t ordre, std::uint32_t matiere);

// The student's class (0 none) and parts (kind 3 and number), by number.
std::uint32_t ClasseDeLEleve(std::uint32_t eleve);
std::vector<std::pair<std::uint8_t, std::uint32_t>> PartiesDeLEleve(std::uint32_t eleve);

// ---- The guardians sheet
struct TResponsablesDeLEleve {
  std::uint32_t Eleve = 0;
  TSaisieResponsable Responsables[2];
  bool AvecFiche = false;             // the student has a guardians record
  bool RencontresSeparees = false;
  bool RencontresModifiables = false;  // both guardians there, outside consultation
};
// The student's guardians loaded (their other students are those not in
// `selection`); a student 0 leaves both empty.
void ChargerResponsables(std::uint32_t eleve, const std::vector<std::uint32_t>& selection,
                         TResponsablesDeLEleve& r);
// Whether the new guardian of rank n (1 or 2) receives the letters at first:
// when the other one is absent.
bool DestinataireParDefaut(std::uint32_t eleve, int rang);
// The guardian of rank n given to the student: refused, and told, when he
// is already its other guardian; the guardians record made when missing.
bool DonnerResponsable(std::uint32_t eleve, int rang, std::uint32_t responsable,
                       bool destinataire, bool rencontreCommune);
// The guardian of rank n taken away (deleted when he has no other student).
void RetirerResponsable(std::uint32_t eleve, int rang);
void ModifierDestinataire(std::uint32_t eleve, int rang, bool destinataire);
// Met apart: both guardians present become recipients.
void ModifierRencontresSeparees(std::uint32_t eleve, bool separees);
// A text of a guardian written (cut to capacity) when changed: false when the
// name or first names would be empty or the key is taken.
enum class TChampResponsable : std::uint8_t {
  Nom, Prenoms, Adresse1, Adresse2, CodePostal, EMail, Telephone, TelephonePortable,
  AutreTelephone
};
bool EcrireTexteResponsable(std::uint32_t responsable, TChampResponsable champ,
                            std::string_view texte);
// The towns that no guardian, student or GEP student uses, deleted.
void SupprimerVillesInutilisees();

// What the sheet asks of the meetings (not built here): a student's meetings
// split per guardian or joined, and given to guardian n (or both).
struct TServices {
  std::function<void(std::uint32_t eleve, bool separees)> AjusterRencontresSeparees;
  std::function<void(std::uint32_t eleve, int rang, bool commun)> AjusterRencontresAuResponsable;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinInfosEleve
}  // namespace zem
