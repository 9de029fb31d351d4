/*
 * Reads and writes what a student's form shows: text fields, choices, birth date, subject options
 * and the two guardians. Writers place a table on the right record and then call setters that act
 * on the current one, so a search made in between has to be followed by a return to the record.
 * Field reads work on a copy of the student's record. Clashes of identity, of national number or
 * of guardian are told to the user from here, while other refusals go back to the caller silently.
 * Meeting adjustments leave through hooks in Services, which may be unset.
 */
#include "ui/groups/WinInfosEleve.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace E = WinEleve;

const Traduction::TTexte TextesInfosEleve[] = {
    {"FicAffInfosEleveIdentEleveExisteDeja",
     "Un autre élève porte déjà ces nom, prénom et date de naissance : la modification n'est "
     "pas enregistrée."},
    {"FicAffInfosEleveIdentEleveNumeroNationalExisteDeja",
     "Un autre élève a déjà ce numéro national : la modification n'est pas enregistrée."},
    {"FicAffInfosEleveRespMemeResponsable",
     "Ce responsable est déjà l'autre responsable de l'élève : un élève ne peut pas avoir deux "
     "fois le même responsable."},
};

void InformerFicheEleve(const std::string& cle) {
  VclDialogue::AfficherMessage(true, Traduire(cle), {}, gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}


// Gives only Ecrit or Refuse; Inchange and NumeroNationalPris are returned directly where they are
// found.
WinInfosEleve::TEcriture Issue(bool ecrit) {
  return ecrit ? WinInfosEleve::TEcriture::Ecrit : WinInfosEleve::TEcriture::Refuse;
}

}  // namespace

namespace WinInfosEleve {

// Writes one text field. Only the address lines and the postcode are compared with the stored
// value and can answer Inchange; the others go to their setter, whose answer decides. A field that
// is not handled as text, the city included, is refused.
TEcriture EcrireTexte(std::uint32_t eleve, TChampEleve champ, std::string_view texte) {
  if (!E::AllerAuEleve(eleve)) return TEcriture::Refuse;
  // A copy rather than a reference, because the buffer changes with the table's position and with
  // the writes.
  const TEleve avant = *E::Unite().Tampon();
  bool ecrit = false;
  switch (champ) {
    case TChampEleve::Nom:
      ecrit = E::ModifierNomEleveCourant(texte);
      break;
    case TChampEleve::Prenom:
      ecrit = E::ModifierPrenomEleveCourant(texte);
      break;
    case TChampEleve::Email:
      ecrit = E::ModifierEmailEleveCourant(texte);
      break;
    case TChampEleve::NumeroNational: {
      const ShortString<16> numero(texte);
      // An empty number is not searched for, so clearing the field never counts as a clash here.
      if (!numero.empty()) {
        // The lambda limits the guard's life to the search. Finding the student's own record is no
        // clash, so typing the same number again passes.
        const bool pris = [&] {
          TGardePosition garde(E::Unite());
          return E::AllerAuEleveDeNumeroNational(numero.vue()) &&
                 E::Unite().NumeroCourant() != eleve;
        }();
        if (pris) {
          InformerFicheEleve("FicAffInfosEleveIdentEleveNumeroNationalExisteDeja");
          return TEcriture::NumeroNationalPris;
        }
      }
      // The setter acts on the current record, so the table is put on the student again after the
      // search.
      E::AllerAuEleve(eleve);
      ecrit = E::ModifierNumeroNationalEleveCourant(texte);
      break;
    }
    case TChampEleve::Adresse1:
      // The typed text takes the form of a 25-character short string first, so that like is
      // compared with like.
      if (avant.Adresse1 == ShortString<25>(texte)) return TEcriture::Inchange;
      ecrit = E::ModifierAdresse1EleveCourant(texte);
      break;
    case TChampEleve::Adresse2:
      if (avant.Adresse2 == ShortString<25>(texte)) return TEcriture::Inchange;
      ecrit = E::ModifierAdresse2EleveCourant(texte);
      break;
    case TChampEleve::CodePostal:
      if (avant.CodePostal == ShortString<5>(texte)) return TEcriture::Inchange;
      ecrit = E::ModifierCodePostalEleveCourant(texte);
      break;
    case TChampEleve::Telephone:
      ecrit = E::ModifierTelephoneEleveCourant(texte);
      break;
    default:
      return TEcriture::Refuse;
  }
  // A refused name, first name or email is told with the identity message; a refused address or
  // telephone is left for the caller to handle.
  if (!ecrit && (champ == TChampEleve::Nom || champ == TChampEleve::Prenom ||
                 champ == TChampEleve::Email))
    InformerFicheEleve("FicAffInfosEleveIdentEleveExisteDeja");
  return Issue(ecrit);
}

// valeur is a flag for Sexe, Redoublant and AvecSMS, where anything but 0 counts as 1, and a
// record number for the other fields. Record numbers are passed on unchecked, leaving the setter
// to accept or refuse them.
TEcriture EcrireValeur(std::uint32_t eleve, TChampEleve champ, std::uint32_t valeur) {
  if (!E::AllerAuEleve(eleve)) return TEcriture::Refuse;
  switch (champ) {
    case TChampEleve::Sexe:
      return Issue(E::ModifierSexeEleveCourant(static_cast<std::uint8_t>(valeur != 0 ? 1 : 0)));
    case TChampEleve::Redoublant:
      return Issue(E::ModifierRedoublantEleveCourant(valeur != 0));
    case TChampEleve::AvecSMS:
      return Issue(E::ModifierAvecSMSEleveCourant(valeur != 0));
    case TChampEleve::Lieu:
      return Issue(E::ModifierLieuEleveCourant(valeur));
    case TChampEleve::Pays:
      return Issue(E::ModifierPaysEleveCourant(valeur));
    case TChampEleve::MEF:
      return Issue(E::ModifierMEFEleveCourant(valeur));
    case TChampEleve::Regime:
      return Issue(E::ModifierRegimeEleveCourant(valeur));
    case TChampEleve::RegimeSortie:
      return Issue(E::ModifierRegimeSortieEleveCourant(valeur));
    case TChampEleve::Ville:
      return Issue(E::ModifierVilleEleveCourant(valeur));
    default:
      return TEcriture::Refuse;
  }
}

TEcriture EcrireDateNaissance(std::uint32_t eleve, TDateTime date, TDateTime aujourdhui) {
  if (!E::AllerAuEleve(eleve)) return TEcriture::Refuse;
  // Both dates are cut to whole days before the comparison. With aujourdhui at 45000.3, a date of
  // 45000.75 is the same day and 0 is stored; a date of 36526.75 is stored as 36526.
  const TDateTime retenue = static_cast<std::int64_t>(date) == static_cast<std::int64_t>(aujourdhui)
                                ? 0
                                : static_cast<TDateTime>(static_cast<std::int64_t>(date));
  const bool ecrit = E::ModifierDateEleveCourant(retenue);
  // The birth date is part of a student's identity, so a refusal is told as a clash with another
  // student.
  if (!ecrit) InformerFicheEleve("FicAffInfosEleveIdentEleveExisteDeja");
  return Issue(ecrit);
}

// The text becomes a city number before the student is looked up, so VilleDuTexte runs even when
// the student turns out not to exist.
TEcriture EcrireVille(std::uint32_t eleve, std::string_view texte) {
  return EcrireValeur(eleve, TChampEleve::Ville, WinSaisieResponsable::VilleDuTexte(texte));
}

// Text fields come straight from the copy; the remaining ones go through ValeurChamp and then
// TexteChoix. Sexe, Redoublant and AvecSMS have no label there and give an empty text, as does an
// unknown student.
std::string TexteChamp(std::uint32_t eleve, TChampEleve champ) {
  TEleve e{};
  if (!E::Unite().CopierArticle(eleve, &e)) return {};
  switch (champ) {
    case TChampEleve::Nom: return e.Nom.str();
    case TChampEleve::Prenom: return e.Prenom.str();
    case TChampEleve::Email: return e.Email.str();
    case TChampEleve::NumeroNational: return e.NumeroNational.str();
    case TChampEleve::Adresse1: return e.Adresse1.str();
    case TChampEleve::Adresse2: return e.Adresse2.str();
    case TChampEleve::CodePostal: return e.CodePostal.str();
    case TChampEleve::Telephone: return e.Telephone.str();
    case TChampEleve::Ville: return WinVille::LibelleVille(e.Ville);
    default: return TexteChoix(champ, ValeurChamp(eleve, champ));
  }
}

// The counterpart of EcrireValeur. A result of 0 may mean an unset value, an unknown student or a
// field that holds text, and the caller cannot tell which.
std::uint32_t ValeurChamp(std::uint32_t eleve, TChampEleve champ) {
  TEleve e{};
  if (!E::Unite().CopierArticle(eleve, &e)) return 0;
  switch (champ) {
    case TChampEleve::Sexe: return e.Sexe != 0 ? 1 : 0;
    case TChampEleve::Redoublant: return e.Redoublant ? 1 : 0;
    case TChampEleve::AvecSMS: return e.AvecSMS ? 1 : 0;
    case TChampEleve::Lieu: return e.Lieu;
    case TChampEleve::Pays: return e.Pays;
    case TChampEleve::MEF: return e.MEF;
    case TChampEleve::Regime: return e.Regime;
    case TChampEleve::RegimeSortie: return e.RegimeSortie;
    case TChampEleve::Ville: return e.Ville;
    default: return 0;
  }
}

// Gives the record numbers to offer for a field, to be shown through TexteChoix. A field that is
// not chosen from a table gives an empty list.
std::vector<std::uint32_t> ChoixDuChamp(TChampEleve champ) {
  switch (champ) {
    case TChampEleve::Lieu: return WinSaisieResponsable::NumerosDansLOrdre(WinLieu::Unite(), 3);
    case TChampEleve::Pays: return WinSaisieResponsable::NumerosDansLOrdre(WinPays::Unite(), 5);
    case TChampEleve::MEF: return WinSaisieResponsable::NumerosDansLOrdre(WinMEF::Unite(), 3);
    case TChampEleve::Regime: return WinSaisieResponsable::NumerosDansLOrdre(WinRegime::Unite(), 3);
    case TChampEleve::RegimeSortie: return WinSaisieResponsable::NumerosDansLOrdre(WinRegimeSortie::Unite(), 3);
    case TChampEleve::Ville: return WinSaisieResponsable::NumerosDansLOrdre(WinVille::Unite(), WinVille::IndexLibelle);
    default: return {};
  }
}

// The label of one choice; for a country this is the nationality, not the country's name.
std::string TexteChoix(TChampEleve champ, std::uint32_t n) {
  switch (champ) {
    case TChampEleve::Lieu: return WinLieu::LibelleLieu(n);
    case TChampEleve::Pays: return WinPays::NationalitePays(n);
    case TChampEleve::MEF: return WinMEF::LibelleLongMEF(n);
    case TChampEleve::Regime: {
      // Separates two cases: a record that does not exist gives an empty text, while an existing
      // one with an empty label gives the wording for no regime.
      if (!WinRegime::Unite().Existe(n)) return {};
      const std::string l = WinRegime::LibelleLongRegime(n);
      return l.empty() ? Traduire("WinAffEleveSansRegime") : l;
    }
    case TChampEleve::RegimeSortie: {
      if (!WinRegimeSortie::Unite().Existe(n)) return {};
      // Here the code decides, not the label: a record with an empty code is shown with the
      // wording for no exit regime, even if it has a label.
      return WinRegimeSortie::CodeRegimeSortie(n).empty()
                 ? Traduire("WinAffEleveSansRegimeSortie")
                 : WinRegimeSortie::LibelleRegimeSortie(n);
    }
    case TChampEleve::Ville: return WinVille::LibelleVille(n);
    default: return {};
  }
}

// Gives 0 when the student has no option of that rank. The guard keeps the search from disturbing
// the caller's position.
std::uint32_t MatiereOption(std::uint32_t eleve, std::uint32_t ordre) {
  namespace M = WinRelationMatiereEleve;
  TGardePosition garde(M::Unite());
  return M::AllerALaRelationMatiereEleveDOrdre(eleve, ordre) ? M::Unite().Tampon()->Matiere : 0;
}

// Sets, replaces or clears the option of one rank, counted from 1. If rank 2 holds subject 7, then
// passing 7 changes nothing and answers false, 9 modifies the existing relation, and 0 or the
// default subject deletes it. False therefore covers both a refusal and nothing to do.
bool ModifierOption(std::uint32_t eleve, std::uint32_t ordre, std::uint32_t matiere) {
  namespace M = WinRelationMatiereEleve;
  if (ordre < 1 || ordre > NombreOptions || WinFichier::EnConsultation()) return false;
  const std::uint32_t actuelle = MatiereOption(eleve, ordre);
  if (matiere == 0 || matiere == WinMatiere::NumeroMatiereParDefaut()) {
    if (actuelle == 0) return false;
    M::SupprimerRelationMatiereEleve(actuelle, eleve);
    return true;
  }
  if (actuelle == matiere) return false;
  if (actuelle != 0) {
    // MatiereOption gave the table its former position back, so the relation has to be found again
    // before it is modified.
    if (!M::AllerALaRelationMatiereEleveDOrdre(eleve, ordre)) return false;
    return M::ModifierMatiereRelationMatiereEleveCourante(matiere);
  }
  return M::CreerRelationMatiereEleve(matiere, eleve, ordre);
}

std::uint32_t ClasseDeLEleve(std::uint32_t eleve) {
  return WinRelationRessourceEleve::ClasseDeLEleve(eleve);
}

// Gathers the student's parts and leaves out other kinds of resources. The genre is the same in
// every pair, so the sort amounts to ascending part numbers.
std::vector<std::pair<std::uint8_t, std::uint32_t>> PartiesDeLEleve(std::uint32_t eleve) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> v;
  WinRelationRessourceEleve::ParcourirRessourcesDeLEleve(
      eleve, [&](std::uint8_t genre, std::uint32_t ressource) {
        if (genre == WinRelationRessourceEleve::GenrePartie) v.emplace_back(genre, ressource);
        return false;
      });
  std::sort(v.begin(), v.end());
  return v;
}

// ---- The guardians

void ChargerResponsables(std::uint32_t eleve, const std::vector<std::uint32_t>& selection,
                         TResponsablesDeLEleve& r) {
  // Clears what an earlier student left in r; for an unknown student the caller gets this default
  // state.
  r = TResponsablesDeLEleve{};
  if (eleve == 0 || !E::Unite().Existe(eleve)) return;
  r.Eleve = eleve;
  namespace RE = WinResponsablesEleve;
  TGardePosition garde(RE::Unite());
  std::uint32_t numeros[2] = {0, 0};
  r.Responsables[0].Actif = r.Responsables[1].Actif = true;
  if (RE::AllerAuxResponsablesDeLEleve(eleve)) {
    // Copied so that the later lookups cannot change the values being read.
    const TResponsablesEleve f = *RE::Unite().Tampon();
    r.AvecFiche = true;
    r.RencontresSeparees = f.RencontresSeparees;
    // Separate meetings can be switched only when both links are filled and the base is open for
    // writing.
    r.RencontresModifiables =
        f.Responsable1 != 0 && f.Responsable2 != 0 && !WinFichier::EnConsultation();
    r.Responsables[0].Destinataire = f.Responsable1Convoque;
    r.Responsables[1].Destinataire = f.Responsable2Convoque;
    numeros[0] = f.Responsable1;
    numeros[1] = f.Responsable2;
  }
  for (int n = 0; n < 2; ++n) {
    TSaisieResponsable& s = r.Responsables[n];
    // A link to a guardian who no longer exists is treated like an empty one.
    if (numeros[n] == 0 || !WinResponsable::Unite().Existe(numeros[n])) {
      // Emptying the slot puts its fields back to their defaults, Actif included. The recipient
      // flag belongs to the student's guardians record, not to the guardian, so it is carried
      // across.
      const bool destinataire = s.Destinataire;
      s = TSaisieResponsable{};
      s.Destinataire = destinataire;
      continue;
    }
    WinSaisieResponsable::ChargerResponsable(numeros[n], s);
    // Keeps the guardian's other students, without this one or the selected ones. For a guardian
    // of 4, 7 and 9, with student 4 and a selection of 4 and 7, only 9 remains. A student sharing
    // both guardians appears under each.
    for (const std::uint32_t frere : WinSaisieResponsable::ElevesDuResponsable(numeros[n]))
      if (std::find(selection.begin(), selection.end(), frere) == selection.end() && frere != eleve)
        s.Freres.push_back(frere);
  }
}

// A guardian is a recipient by default only when the other place is empty. Rank 1 looks at the
// second link, and any other rank looks at the first.
bool DestinataireParDefaut(std::uint32_t eleve, int rang) {
  const std::uint32_t autre = rang == 1 ? WinResponsable::NumeroResponsable2DeLEleve(eleve)
                                        : WinResponsable::NumeroResponsable1DeLEleve(eleve);
  return autre == 0;
}

// Links a guardian to the student at the given rank, creating the student's guardians record when
// there is none. False means that nothing could be done or that a write was refused.
bool DonnerResponsable(std::uint32_t eleve, int rang, std::uint32_t responsable,
                       bool destinataire, bool rencontreCommune) {
  namespace RE = WinResponsablesEleve;
  if (responsable == 0 || !E::Unite().Existe(eleve) || WinFichier::EnConsultation()) return false;
  const std::uint32_t autre = rang == 1 ? WinResponsable::NumeroResponsable2DeLEleve(eleve)
                                        : WinResponsable::NumeroResponsable1DeLEleve(eleve);
  // Both links naming one guardian would make him count twice for the
  // meetings and the letters.
  if (autre == responsable) {
    InformerFicheEleve("FicAffInfosEleveRespMemeResponsable");
    return false;
  }
  // The search is repeated after a creation because the setters below need the record to be
  // current.
  if (!RE::AllerAuxResponsablesDeLEleve(eleve) &&
      (!RE::CreerResponsablesEleve(eleve) || !RE::AllerAuxResponsablesDeLEleve(eleve)))
    return false;
  bool ok;
  // The recipient flag is written before the link, and a refused flag stops there, leaving the
  // guardian as it was.
  if (rang == 1)
    ok = RE::ModifierResponsable1ConvoqueResponsablesEleveCourant(destinataire) &&
         RE::ModifierResponsable1ResponsablesEleveCourant(responsable);
  else
    ok = RE::ModifierResponsable2ConvoqueResponsablesEleveCourant(destinataire) &&
         RE::ModifierResponsable2ResponsablesEleveCourant(responsable);
  // Called after the writes, so the hook finds the new guardian in place. A common meeting needs
  // two guardians: when autre is 0, false is passed whatever rencontreCommune says.
  if (ok && Services.AjusterRencontresAuResponsable)
    Services.AjusterRencontresAuResponsable(eleve, rang, autre != 0 && rencontreCommune);
  return ok;
}

// The model's removal acts on the current student, hence the move first. Without write access, or
// for an unknown student, nothing happens and nothing is told.
void RetirerResponsable(std::uint32_t eleve, int rang) {
  if (WinFichier::EnConsultation() || !E::AllerAuEleve(eleve)) return;
  E::RetirerResponsableDeLEleveCourant(rang);
}

void ModifierDestinataire(std::uint32_t eleve, int rang, bool destinataire) {
  namespace RE = WinResponsablesEleve;
  // A student without a guardians record is left alone; none is created for a mere flag.
  if (!RE::AllerAuxResponsablesDeLEleve(eleve)) return;
  if (rang == 1)
    RE::ModifierResponsable1ConvoqueResponsablesEleveCourant(destinataire);
  else
    RE::ModifierResponsable2ConvoqueResponsablesEleveCourant(destinataire);
}

void ModifierRencontresSeparees(std::uint32_t eleve, bool separees) {
  namespace RE = WinResponsablesEleve;
  if (!RE::AllerAuxResponsablesDeLEleve(eleve)) return;
  // A refused write ends the method, so neither the recipient flags nor the meetings are touched.
  if (!RE::ModifierRencontresSepareesResponsablesEleveCourant(separees)) return;
  // Meeting separately makes each linked guardian a recipient. Going back to common meetings
  // leaves the flags as they are, so the earlier choice is not restored.
  if (separees) {
    if (RE::Unite().Tampon()->Responsable1 != 0)
      RE::ModifierResponsable1ConvoqueResponsablesEleveCourant(true);
    if (RE::Unite().Tampon()->Responsable2 != 0)
      RE::ModifierResponsable2ConvoqueResponsablesEleveCourant(true);
  }
  if (Services.AjusterRencontresSeparees) Services.AjusterRencontresSeparees(eleve, separees);
}

// Writes one text field of a guardian. True also covers a name, address, postcode or email that
// already held this text, so it does not prove that something was written.
bool EcrireTexteResponsable(std::uint32_t responsable, TChampResponsable champ,
                            std::string_view texte) {
  namespace R = WinResponsable;
  TResponsable r{};
  if (!R::Unite().CopierArticle(responsable, &r)) return false;
  // The text is converted to the field's own type before the comparison, so both sides are in the
  // form in which the value is stored.
  const auto change = [&](const auto& valeur) {
    return !(valeur == std::remove_cvref_t<decltype(valeur)>(texte));
  };
  // A guardian must keep a name and first names, so an empty text is refused before the table is
  // moved.
  if ((champ == TChampResponsable::Nom || champ == TChampResponsable::Prenoms) && texte.empty())
    return false;
  if (!R::AllerAuResponsable(responsable)) return false;
  switch (champ) {
    case TChampResponsable::Nom:
      return !change(r.Nom) || R::ModifierNomResponsableCourant(texte);
    case TChampResponsable::Prenoms:
      return !change(r.Prenoms) || R::ModifierPrenomsResponsableCourant(texte);
    case TChampResponsable::Adresse1:
      return !change(r.Adresse1) || R::ModifierAdresse1ResponsableCourant(texte);
    case TChampResponsable::Adresse2:
      return !change(r.Adresse2) || R::ModifierAdresse2ResponsableCourant(texte);
    case TChampResponsable::CodePostal:
      return !change(r.CodePostal) || R::ModifierCodePostalResponsableCourant(texte);
    case TChampResponsable::EMail:
      return !change(r.EMail) || R::ModifierEMailResponsableCourant(texte);
    case TChampResponsable::Telephone:
      // Telephone numbers are normalised before being written and are passed to the setter without
      // the comparison used above.
      return R::ModifierTelephoneResponsableCourant(R::NormaliserTelephone(texte).vue());
    case TChampResponsable::TelephonePortable:
      return R::ModifierTelephonePortableResponsableCourant(R::NormaliserTelephone(texte).vue());
    case TChampResponsable::AutreTelephone:
      return R::ModifierAutreTelephoneResponsableCourant(R::NormaliserTelephone(texte).vue());
  }
  // Reached only for a value outside the listed fields.
  return false;
}

// Deletes the cities that nothing uses, in two passes: the walk notes their numbers, then the
// deletions follow. Deleting inside the walk would change the index being walked.
void SupprimerVillesInutilisees() {
  if (WinFichier::EnConsultation()) return;
  std::vector<std::uint32_t> inutilisees;
  auto& u = WinVille::Unite();
  {
    TGardePosition garde(u);
    u.Parcourir(WinVille::IndexLibelle, [&] {
      // The test takes no number: it judges the city on which the walk stands.
      if (WinVille::EstVilleInutilisee()) inutilisees.push_back(u.NumeroCourant());
      return false;
    });
  }
  for (const std::uint32_t v : inutilisees) WinVille::SupprimerVille(v, false);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesInfosEleve);
  // Declares the meeting hooks with the name of the unit expected to fill them; until then they
  // may be empty, which is why each call tests its hook first.
  Crochets::Declarer("WinInfosEleve::Services", "zem_ui_groups", Services,
                     {
                         ZEM_CROCHET(TServices, AjusterRencontresSeparees, "FicListeEleveRencontre"),
                         ZEM_CROCHET(TServices, AjusterRencontresAuResponsable,
                                     "FicListeEleveRencontre"),
                     });
}
// Empties the hooks, so later calls skip the meeting adjustments instead of reaching a unit that
// has shut down.
void Finaliser() { Services = {}; }

}  // namespace WinInfosEleve
}  // namespace zem
