/*
 * Walks a folder tree level by level for names that match a pattern, and keeps a table of results
 * that can be sorted four ways. The walk reports through the callbacks of its TRecherche and
 * updates shared counters, and it ends early when ArretDemande is set. The table is a single Xi
 * handle whose record buffer serves for both reading and writing: a lookup loads a record there,
 * and the rename or deletion acts on it. CreerResultats must run first, as additions are ignored
 * without a table. Names are held in ANSI and converted to UTF-8 for system calls.
 */
#include "store/WinRech.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "framework/noyau/Noyau.h"

namespace zem::WinRech {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicRechKo", " Ko"},
};

// The extensions that make a name a base, a backup, a rescue copy or an archive.
constexpr const char* ExtensionsOuvrables[] = {".ZEM", ".BAK", ".TMP", ".ARCH"};

// Returns a reference to the pointer, so that creation and destruction can replace it; null means
// there is no table.
TFichierTrouve*& Handle() {
  static TFichierTrouve* handle = nullptr;
  return handle;
}

// Compares byte by byte, so both strings must already be in the same case. On a mismatch the last
// star takes one more character and matching resumes after it. With "ABABC" and "*ABC", the first
// "AB" matches, "A" fails against "C", the star grows to "AB" and the rest fits.
bool CorrespondDepuis(const std::string& nom, std::size_t i, const std::string& modele,
                      std::size_t j) {
  // Iterative matching with the last "*" to fall back on.
  std::size_t etoile = std::string::npos, reprise = 0;
  while (i < nom.size()) {
    if (j < modele.size() && (modele[j] == '?' || modele[j] == nom[i])) {
      ++i;
      ++j;
    } else if (j < modele.size() && modele[j] == '*') {
      // Only the latest star is remembered, since whatever an earlier one could absorb, this one
      // can too.
      etoile = j++;
      reprise = i;
    } else if (etoile != std::string::npos) {
      j = etoile + 1;
      i = ++reprise;
    } else {
      return false;
    }
  }
  while (j < modele.size() && modele[j] == '*') ++j;
  // Pattern left over after its trailing stars means the name was too short.
  return j == modele.size();
}

// The entry of a folder at that name, as lstat sees it.
bool Lire(const std::string& dossier, const std::string& nom, TEntreeRecherche& entree) {
  struct stat st;
  // lstat describes a link itself, not its target, so a link to a folder is not marked as a
  // folder. An entry that has vanished since the listing fails here and is left out.
  if (::lstat(PagesDeCode::AnsiVersUtf8(FIO::JoindreChemin(dossier, nom)).c_str(), &st) != 0)
    return false;
  entree.Nom = nom;
  entree.Lien = S_ISLNK(st.st_mode);
  entree.Dossier = S_ISDIR(st.st_mode);
  entree.Taille = static_cast<std::int64_t>(st.st_size);
  entree.Date = FIO::DateLocale(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  return true;
}

// The folders below a folder, as paths.
std::vector<std::string> SousDossiers(const std::string& dossier) {
  std::vector<std::string> dossiers;
  for (const TEntreeRecherche& e : Entrees(dossier))
    if (EstSousDossier(e)) dossiers.push_back(FIO::JoindreChemin(dossier, e.Nom));
  return dossiers;
}

// The files of a folder that match the pattern, then the folder counted.
void RechercheZem(const std::string& dossier, const TRecherche& r) {
  const std::string modele = MajusculesAnsi(r.Modele);
  for (const TEntreeRecherche& e : Entrees(dossier)) {
    if (!Correspond(e.Nom, modele)) continue;
    ++FichiersTrouves;
    if (r.SurFichier) r.SurFichier(dossier, e);
  }
  ++DossiersParcourus;
  if (r.SurDossier) r.SurDossier();
}

// Walks the name index, comparing exactly, case included. On success the record stays loaded in
// the buffer, which is what RenommerResultat and SupprimerResultat depend on.
bool ChercherResultat(const std::string& dossier, const std::string& nom) {
  TFichierTrouve* h = Handle();
  if (!h) return false;
  for (bool ok = Xi::Premier(h, 1); ok; ok = Xi::Suivant(h, 1))
    if (h->Nom.vue() == nom && h->Dossier.vue() == dossier) return true;
  return false;
}

}  // namespace

// Changes the caller's field when it has no dot: "Paul" becomes "Paul.Zem", which is also the
// result. "Paul.zem.old" gives "Paul.zem", while "notes.txt" gives "*". The position is found in
// the upper-case copy and used on the original, so both must have the same length.
std::string Modele(std::string& champ) {
  if (champ.find('.') == std::string::npos) champ += ".Zem";
  const std::string majuscules = MajusculesAnsi(champ);
  for (const char* extension : ExtensionsOuvrables) {
    const std::size_t p = majuscules.find(extension);
    if (p != std::string::npos) return champ.substr(0, p + std::string_view(extension).size());
  }
  return "*";
}

bool Correspond(const std::string& nom, const std::string& modele) {
  return CorrespondDepuis(MajusculesAnsi(nom), 0, MajusculesAnsi(modele), 0);
}

// Leaving out links keeps the walk from following one back to a parent folder and never ending.
bool EstSousDossier(const TEntreeRecherche& entree) {
  return entree.Dossier && !entree.Lien && entree.Nom != "." && entree.Nom != "..";
}

// The extension may stand anywhere in the path, so "Paul.zem.1" is accepted too.
bool EstOuvrable(const std::string& chemin) {
  const std::string majuscules = MajusculesAnsi(chemin);
  return std::any_of(std::begin(ExtensionsOuvrables), std::end(ExtensionsOuvrables),
                     [&](const char* e) { return majuscules.find(e) != std::string::npos; });
}

// Below 1024 the size is given in bytes, without a unit. Above, it is the quotient plus one: 1024
// and 2047 both give 2.
std::string TexteTaille(std::int64_t taille, bool apresTri) {
  if (taille / 1024 == 0) return IntToStr(taille);
  return IntToStr(taille / 1024 + 1) + (apresTri ? " Ko" : Traduction::Traduire("FicRechKo"));
}

// Packs the date above the time: 7 bits of years since 1980, 4 of month, 5 of day, then 5 of hour,
// 6 of minute and 5 of half seconds. 15 March 2021 at 10:30:20 gives 21103 and 21450. With the
// largest units highest, comparing the numbers compares the dates, on which the fourth index
// relies.
std::uint32_t DateCompactee(TDateTime date) {
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, milli = 0;
  DecodeDate(date, annee, mois, jour);
  DecodeTime(date, heure, minute, seconde, milli);
  // Seven bits hold 0 to 127, hence 1980 to 2107; an earlier year would make the difference
  // negative.
  annee = std::clamp(annee, 1980, 2107);
  const auto d = static_cast<std::uint32_t>(((annee - 1980) << 9) | (mois << 5) | jour);
  const auto t = static_cast<std::uint32_t>((heure << 11) | (minute << 5) | (seconde / 2));
  return (d << 16) | t;
}

// Odd seconds come back one lower, as packing halves them. Fields that form no valid date or time
// give 0, as does a packed 0, whose month is 0.
TDateTime DateDecompactee(std::uint32_t date) {
  const std::uint32_t d = date >> 16, t = date & 0xFFFF;
  TDateTime jour = 0, heure = 0;
  if (!TryEncodeDate(static_cast<int>((d >> 9) + 1980), static_cast<int>((d >> 5) & 15),
                     static_cast<int>(d & 31), jour) ||
      !TryEncodeTime(static_cast<int>(t >> 11), static_cast<int>((t >> 5) & 63),
                     static_cast<int>((t & 31) * 2), 0, heure))
    return 0;
  return jour + heure;
}

std::vector<TEntreeRecherche> Entrees(const std::string& dossier) {
  std::vector<TEntreeRecherche> entrees;
  DIR* d = ::opendir(PagesDeCode::AnsiVersUtf8(dossier.empty() ? "." : dossier).c_str());
  // A folder that cannot be opened counts as empty, so the walk goes on with the others.
  if (!d) return entrees;
  std::vector<std::string> noms;
  while (const dirent* e = ::readdir(d)) {
    const std::string nom = PagesDeCode::Utf8VersAnsi(e->d_name);
    if (nom != "." && nom != "..") noms.push_back(nom);
  }
  ::closedir(d);
  // readdir promises no order; sorting makes the walk repeatable.
  std::sort(noms.begin(), noms.end());
  for (const std::string& nom : noms) {
    TEntreeRecherche entree;
    if (Lire(dossier, nom, entree)) entrees.push_back(std::move(entree));
  }
  return entrees;
}

// ArretDemande must be false on entry, as it is not reset here: left true, it ends the search
// after the starting folder, at the first subfolder.
bool RechercheGenerale(const std::string& depart, const TRecherche& recherche) {
  FichiersTrouves = 0;
  DossiersParcourus = 0;
  std::vector<std::string> niveau = SousDossiers(depart);
  RechercheZem(depart, recherche);
  while (!niveau.empty()) {
    std::vector<std::string> suivant;
    for (const std::string& dossier : niveau) {
      // Handling pending messages here gives a stop request the chance to arrive; it is then
      // honoured between two folders, not within one.
      Noyau::TraiterMessages();
      if (ArretDemande) return true;
      // The folders below are listed before the callbacks run, so folders created by a callback in
      // this one are not visited.
      const std::vector<std::string> dessous = SousDossiers(dossier);
      suivant.insert(suivant.end(), dessous.begin(), dessous.end());
      RechercheZem(dossier, recherche);
    }
    niveau = std::move(suivant);
  }
  // Covers a stop requested while the last folder was being handled.
  return ArretDemande;
}

TFichierTrouve* Resultats() { return Handle(); }

void CreerResultats() {
  DetruireResultats();
  TFichierTrouve*& h = Handle();
  Xi::Creer(h, 0, sizeof(TFichierTrouve), 4);
  if (!h) return;
  // A field is designated by its address inside the record buffer, so the segments can only be
  // defined once the table exists. The index numbers are those ParcourirResultats takes: 1 name, 2
  // folder, 3 size, 4 date.
  const auto segment = [h](std::uint32_t index, const void* champ, std::uint32_t longueur,
                           TComparateur comparateur) {
    Xi::DefinirIndex(h, index, 1, false);
    Xi::DefinirSegment(h, index, 1, champ, longueur, comparateur);
  };
  segment(1, &h->Nom, sizeof h->Nom, Comparai::ComparaisonString);
  segment(2, &h->Dossier, sizeof h->Dossier, Comparai::ComparaisonString);
  segment(3, &h->Taille, sizeof h->Taille, Comparai::ComparaisonEntiers);
  segment(4, &h->DateCompactee, sizeof h->DateCompactee, Comparai::ComparaisonCardinaux);
}

void DetruireResultats() {
  TFichierTrouve*& h = Handle();
  Xi::Detruire(h);
  // Cleared so that the null tests in the other functions see that there is no table.
  h = nullptr;
}

void AjouterResultat(const std::string& dossier, const TEntreeRecherche& entree) {
  TFichierTrouve* h = Handle();
  if (!h) return;
  *h = TFichierTrouve{};
  h->Nom = entree.Nom;
  h->Dossier = dossier;
  // The sortable size is capped at 2147483647: a file of 3 GB sorts with that value, while
  // TailleReelle keeps the true one.
  h->Taille = static_cast<std::int32_t>(
      std::min<std::int64_t>(entree.Taille, std::numeric_limits<std::int32_t>::max()));
  h->DateCompactee = DateCompactee(entree.Date);
  h->TailleReelle = entree.Taille;
  Xi::Inserer(h);
}

void RenommerResultat(const std::string& dossier, const std::string& ancien,
                      const std::string& nouveau) {
  if (!ChercherResultat(dossier, ancien)) return;
  // The lookup has loaded the record, so changing the name in the buffer and calling Xi::Modifier
  // updates that record.
  Handle()->Nom = nouveau;
  Xi::Modifier(Handle());
}

void SupprimerResultat(const std::string& dossier, const std::string& nom) {
  if (ChercherResultat(dossier, nom)) Xi::Supprimer(Handle());
}

void ParcourirResultats(std::uint32_t index, const std::function<void(const TFichierTrouve&)>& f) {
  TFichierTrouve* h = Handle();
  if (!h) return;
  // The callback receives the shared buffer itself: it should copy what it keeps and not move to
  // another record, since the walk continues from there.
  for (bool ok = Xi::Premier(h, index); ok; ok = Xi::Suivant(h, index)) f(*h);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ArretDemande = false;
  FichiersTrouves = 0;
  DossiersParcourus = 0;
}

void Finaliser() { DetruireResultats(); }

}  // namespace zem::WinRech
