/*
 * Matches the records of the template table with letter files on disk, in both directions. The
 * check walks the table, loads each record's file and writes the outcome into the record; recovery
 * starts from a file, looks for its record, then updates it or creates one. Both work through the
 * table's current record and its buffer, so the move to a record must come before the code that
 * edits it. A note of the store last checked, kept per base, stops the check from running twice on
 * the same store.
 */
#include "publish/letters/WinCourrier.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/FIO.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/WinCourrierStructure.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::WinCourrier {

namespace {

namespace LT = WinLettreType;

// The store of each base whose templates were checked: a base opened again
// has a store of its own, which the check has not seen. The stores of a
// base about to be destroyed are forgotten at once, so that a new store
// given the same address is checked all the same.
std::vector<const void*>& StocksVerifies() {
  // One slot per base, null until that base's store has been checked.
  static std::vector<const void*> stocks(UniteTable::NombreBases, nullptr);
  return stocks;
}

// A base number out of range, -1 for instance, falls back to slot 0, so the result can index the
// vector without a further test.
std::size_t BaseCourante() {
  const std::int32_t b = NetBase::BaseCourante;
  return b >= 0 && static_cast<std::size_t>(b) < UniteTable::NombreBases
             ? static_cast<std::size_t>(b)
             : 0;
}

// Works on the current record, so the caller must have moved to it. An empty name, a file that
// does not load or a different creation date ends with the presence flag cleared.
void VerifierLettreTypeCourante() {
  TLettreType& l = *LT::Unite().Tampon();
  const std::string nom = l.NomDuFichier.str();
  TWinCourrier lettre;
  if (nom.empty() || !lettre.Charger(nom)) {
    LT::ModifierFichierPresentLettreTypeCourante(false);
    return;
  }
  if (lettre.Entete().Version <= 100) {
    std::string meme = nom;
    try {
      lettre.Enregistrer(meme, 255);
    } catch (const std::exception&) {
      // Left as it was: the file is still read as version 100.
    }
  }
  if (lettre.Entete().DateCreation != l.DateCreation) {
    LT::ModifierFichierPresentLettreTypeCourante(false);
    return;
  }
  l.FichierPresent = true;
  l.Modifiable = lettre.Entete().Modifiable;
  Xi::Modifier(LT::Unite().Handle());
}

std::string Majuscules(std::string s) {
  // toupper is undefined for negative values, which accented bytes give where char is signed,
  // hence the cast.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void VerifierFichiersLettresType() {
  const void* stock = LT::Unite().Handle();
  if (!stock || StocksVerifies()[BaseCourante()] == stock) return;
  TGardePosition garde(LT::Unite());
  for (const std::uint32_t n : LT::Unite().NumerosDansLOrdre(2))
    if (LT::AllerALaLettreType(n)) VerifierLettreTypeCourante();
  // Noted after the loop: if an exception cuts the walk short, the store stays unmarked and the
  // next call starts again.
  StocksVerifies()[BaseCourante()] = stock;
}

void RearmerVerificationFichiersLettresType() { StocksVerifies()[BaseCourante()] = nullptr; }

void Initialiser() {
  std::fill(StocksVerifies().begin(), StocksVerifies().end(), nullptr);
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantDestructionTables, 0, "WinCourrier",
                        [](std::int32_t base, bool) {
                          // A number out of range is ignored here; sending it to slot 0, as
                          // BaseCourante does, would forget the check of base 0.
                          if (base >= 0 && static_cast<std::size_t>(base) < UniteTable::NombreBases)
                            StocksVerifies()[static_cast<std::size_t>(base)] = nullptr;
                          return true;
                        });
}

bool RetrouverLettreTypeDuCourrier(TWinCourrier& lettre) {
  TEnteteCourrier& e = lettre.Entete();
  const bool trouve = LT::Unite().AllerALaCle(LT::IndexLibelle, [&](TLettreType& l) {
    l.Libelle = e.Libelle;
    l.Modifiable = e.Modifiable;
    l.TypeDestinataire = e.TypeDestinataire;
  });
  if (trouve && !LT::Unite().Tampon()->FichierPresent) return true;
  // A label of any other length was not cut at 24 characters, so the key search above has already
  // settled it.
  if (e.Version > 100 || e.Libelle.str().size() != 24) return false;
  for (const std::uint32_t n : LT::Unite().NumerosDansLOrdre(LT::IndexLibelle)) {
    if (!LT::AllerALaLettreType(n)) continue;
    const TLettreType& l = *LT::Unite().Tampon();
    if (l.TypeDestinataire == e.TypeDestinataire && l.Modifiable == e.Modifiable &&
        l.DateCreation == e.DateCreation && l.Libelle.str().substr(0, 24) == e.Libelle.str()) {
      // Changes the header in memory only; the file receives the whole label when the caller saves
      // the letter.
      e.Libelle = l.Libelle;
      return true;
    }
  }
  return false;
}

bool RecupererFichierLettreType(std::string_view chemin) {
  std::string nom = FIO::NomSeul(chemin);
  const std::string destination = LT::CheminFichierLettreType(nom);
  if (destination.empty()) return false;
  if (Majuscules(FIO::Dossier(chemin)) != Majuscules(FIO::Dossier(destination))) {
    std::error_code erreur;
    // With copy_options::none an existing destination is an error, so a file of the same name ends
    // the recovery here.
    if (!std::filesystem::copy_file(FIO::VersChemin(chemin), FIO::VersChemin(destination),
                                    std::filesystem::copy_options::none, erreur))
      return false;
  }
  TWinCourrier lettre;
  if (!lettre.Charger(nom)) return false;
  // Copied before the template search, which may replace the label in the letter's own header.
  const TEnteteCourrier lu = lettre.Entete();
  bool renomme = false;
  if (nom.size() > 255) {
    TWinCourrier::NouveauNomDeFichier(WinCourrierStructure::GenerateurModele, 0, nom,
                                      lu.Libelle.str());
    renomme = true;
  }
  bool fait;
  if (RetrouverLettreTypeDuCourrier(lettre)) {
    TLettreType& l = *LT::Unite().Tampon();
    l.TypeDestinataire = lu.TypeDestinataire;
    l.Categorie = lu.Categorie;
    l.NomDuFichier = nom;
    l.DateCreation = lu.DateCreation;
    l.FichierPresent = true;
    l.Modifiable = lu.Modifiable;
    fait = Xi::Modifier(LT::Unite().Handle());
  } else {
    fait = LT::CreerLettreType(lettre.Entete().Libelle.str(), lu.Categorie, lu.TypeDestinataire,
                               nom, lu.DateCreation, true, lu.Modifiable, false);
  }
  if (fait && (lu.Version != 101 || renomme)) {
    try {
      lettre.Enregistrer(nom, 255);
    } catch (const std::exception&) {
      // The template keeps the file as it came; the next check tells.
    }
  }
  return fait;
}

bool SupprimerFichierCourrier(std::string_view nom) {
  const std::string dossier = TWinCourrier::EstFichierArchive(nom)
                                  ? WinCourrierStructure::DossierCourriersEnvoyes()
                                  : WinCourrierStructure::DossierCourrier();
  const std::string chemin = WinCourrierEnvoye::CheminFichierArchive(dossier, nom);
  if (chemin.empty()) return false;
  std::error_code erreur;
  // Given an error code, remove returns false instead of throwing, for a missing file as for one
  // that cannot be deleted.
  return std::filesystem::remove(FIO::VersChemin(chemin), erreur);
}

}  // namespace zem::WinCourrier
