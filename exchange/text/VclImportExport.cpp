/*
 * Reads a delimited text from a file or the clipboard and hands its cells to the routines of the
 * defined columns. Executer drives a run: Ouvrir loads the whole source and has Decoder turn it
 * into one-byte text, LireLigne cuts a line, VerifierNombreDeColonnes counts its cells and
 * LireChamp cuts them one by one. The places of replaced characters travel beside the text, from
 * Decoder through LireLigne to LireChamp, which sets the flag behind CelluleAlteree. Columns are
 * defined before the run or by its handlers, and the outcome is left in statut_.
 */
#include "exchange/text/VclImportExport.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>
#include <string_view>
#include <system_error>

#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"

namespace zem {

namespace {

// The code point of the UTF-8 sequence at i (moved past it), or none for a
// byte that begins no valid sequence (i moved past that byte alone).
std::optional<char32_t> SequenceUtf8(std::string_view s, std::size_t& i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = octet(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int suite = 0;
  char32_t cp = 0, minimum = 0;
  // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2. For the bytes C3
  // A9, cp starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
  if (c >= 0xC2 && c <= 0xDF) {
    suite = 1;
    cp = c & 0x1Fu;
    minimum = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    suite = 2;
    cp = c & 0x0Fu;
    minimum = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    suite = 3;
    cp = c & 0x07u;
    minimum = 0x10000;
  } else {
    ++i;
    return std::nullopt;
  }
  // A sequence cut short by the end of the text is refused before its missing bytes are read.
  if (i + static_cast<std::size_t>(suite) >= s.size()) {
    ++i;
    return std::nullopt;
  }
  for (int k = 1; k <= suite; ++k) {
    const unsigned char d = octet(i + static_cast<std::size_t>(k));
    if ((d & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    cp = (cp << 6) | (d & 0x3Fu);
  }
  // The minimum refuses a value written on more bytes than it needs: E0 80 80 decodes to 0, which
  // is under 0x800.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += static_cast<std::size_t>(suite) + 1;
  return cp;
}

}  // namespace

// ---- TZemFichierImportExport

TZemFichierImportExport::~TZemFichierImportExport() { ViderColonnes(); }

std::int32_t TZemFichierImportExport::AjouterColonne(std::string nom, std::string type,
                                                     TProcedureColonneImport routine,
                                                     std::int32_t valeur, std::int32_t largeur) {
  TColonneImport c;
  c.Numero = NombreDeColonnes() + 1;
  c.Nom = std::move(nom);
  c.Type = std::move(type);
  c.Largeur = largeur;
  c.Valeur = valeur;
  c.Routine = std::move(routine);
  colonnes_.push_back(std::move(c));
  return NombreDeColonnes();
}

void TZemFichierImportExport::ViderColonnes() {
  colonnes_.clear();
  // Tells a TRoutineEmpruntee still alive that its column is gone, so that its destructor does not
  // write to an index that may no longer exist.
  ++vidages_;
}

// ---- TZemFichierImport

TZemFichierImport::TRoutineEmpruntee::TRoutineEmpruntee(TZemFichierImport& lecteur,
                                                      std::size_t colonne)
    : Routine(std::move(lecteur.colonnes_[colonne].Routine)),
      lecteur_(lecteur),
      colonne_(colonne),
      vidages_(lecteur.vidages_) {}

// Given back however the call ended, an exception too: the reader may run again.
TZemFichierImport::TRoutineEmpruntee::~TRoutineEmpruntee() {
  if (lecteur_.vidages_ == vidages_) lecteur_.colonnes_[colonne_].Routine = std::move(Routine);
}

bool TZemFichierImport::EstSeparateur(char c) const {
  return Separateur().size() == 1 && Separateur()[0] == c;
}

// Everything is loaded before the run starts. An empty clipboard text counts as no data, while an
// empty file is accepted and read as a text without lines.
std::optional<TFluxImport> TZemFichierImport::Ouvrir() {
  std::string octets;
  if (DepuisPressePapier()) {
    try {
      if (VclImportExport::Services.TextePressePapier)
        octets = VclImportExport::Services.TextePressePapier();
    } catch (const std::exception&) {
      octets.clear();
    }
    if (octets.empty()) {
      statut_ = VclImportExport::StatutSansDonnees;
      return std::nullopt;
    }
  } else {
    std::error_code erreur;
    const std::filesystem::path chemin = FIO::VersChemin(NomFichier());
    if (NomFichier().empty() || !std::filesystem::exists(chemin, erreur)) {
      statut_ = VclImportExport::StatutSansDonnees;
      return std::nullopt;
    }
    try {
      std::ifstream fichier(chemin, std::ios::binary);
      if (!fichier || std::filesystem::is_directory(chemin, erreur)) {
        statut_ = VclImportExport::StatutOuvertureImpossible;
        return std::nullopt;
      }
      // Read a block at a time: an iterator over the stream costs a call a byte.
      char bloc[16384];
      for (;;) {
        fichier.read(bloc, sizeof bloc);
        const std::streamsize lus = fichier.gcount();
        if (lus > 0) octets.append(bloc, static_cast<std::size_t>(lus));
        // A short last block already puts the stream in a failed state, so its bytes are appended
        // before this test; bad() then tells a read error from the plain end of the file.
        if (!fichier) break;
      }
      if (fichier.bad()) {
        statut_ = VclImportExport::StatutOuvertureImpossible;
        return std::nullopt;
      }
    } catch (const std::bad_alloc&) {
      statut_ = VclImportExport::StatutOuvertureImpossible;
      return std::nullopt;
    }
  }
  std::optional<VclImportExport::TTexteDecode> texte = VclImportExport::Decoder(octets);
  if (!texte) {
    statut_ = VclImportExport::StatutPasDuTexte;
    return std::nullopt;
  }
  utf8_ = texte->Utf8;
  remplaces_ = std::move(texte->Remplaces);
  // LireLigne moves this cursor forward in step with the text and never back, so it restarts with
  // each new text.
  prochainRemplace_ = 0;
  return TFluxImport(std::move(texte->Texte));
}

// An empty line is returned only while text follows it: "a", LF, LF, "b" gives three lines, the
// second one empty, whereas "a", LF gives one.
bool TZemFichierImport::LireLigne(TFluxImport& flux, std::string& ligne) {
  ++lignesLues_;
  ligne.clear();
  remplacesLigne_.clear();
  const std::string& t = flux.texte_;
  if (flux.position_ >= t.size()) return false;
  // The line is taken a run at a time between its carriage returns, which
  // are dropped (a line of a Windows file ends in one); a character replaced
  // in a run is marked at its place in the line.
  const std::size_t debut = flux.position_;
  const std::size_t saut = t.find('\n', debut);
  const std::size_t fin = saut == std::string::npos ? t.size() : saut;
  while (prochainRemplace_ < remplaces_.size() && remplaces_[prochainRemplace_] < debut)
    ++prochainRemplace_;
  for (std::size_t q = debut; q < fin;) {
    const std::size_t retour = std::string_view(t).substr(q, fin - q).find('\r');
    const std::size_t r = retour == std::string_view::npos ? fin : q + retour;
    // (A carriage return itself is never marked.)
    for (; prochainRemplace_ < remplaces_.size() && remplaces_[prochainRemplace_] < r;
         ++prochainRemplace_) {
      if (remplaces_[prochainRemplace_] < q) continue;
      // The place is counted in the line without its carriage returns. In "a", CR, "b?c" the mark
      // is at 3 and its run starts at 2, after one character already kept: 1 + (3 - 2) = 2, the
      // place of "?" in "ab?c".
      const std::size_t place = ligne.size() + (remplaces_[prochainRemplace_] - q);
      if (remplacesLigne_.empty() || remplacesLigne_.back() != place)
        remplacesLigne_.push_back(place);
    }
    ligne.append(t, q, r - q);
    q = r + 1;
  }
  flux.position_ = saut == std::string::npos ? fin : fin + 1;
  return !ligne.empty() || flux.position_ < t.size();
}

// The position ends one past the character that closed the cell, so after the last cell it exceeds
// the size and the next call returns false. With ";" the line "ab;" gives "ab" (position 3), then
// an empty cell (position 4), then false.
bool TZemFichierImport::LireChamp(const std::string& ligne, std::size_t& position,
                                  std::string& champ) {
  const std::size_t debut = position;
  if (debut > ligne.size()) return false;
  std::size_t i = debut;
  // EstSeparateur, its separator read once for the cell.
  const std::string& separateur = Separateur();
  const int marque = separateur.size() == 1 ? static_cast<unsigned char>(separateur[0]) : -1;
  // The cell ends at the first separator, carriage return or line feed.
  std::size_t longueur = ligne.size() - debut;
  // Each search covers only the length left by the one before, so the nearest of the three
  // characters wins whatever their order.
  const auto couper = [&](int c) {
    if (const void* p = std::memchr(ligne.data() + debut, c, longueur))
      longueur = static_cast<std::size_t>(static_cast<const char*>(p) - (ligne.data() + debut));
  };
  if (marque >= 0) couper(marque);
  couper('\r');
  couper('\n');
  i += longueur;
  champ.assign(ligne, debut, i - debut);
  position = i + 1;
  celluleAlteree_ = false;
  for (const std::size_t r : remplacesLigne_)
    if (r >= debut && r < i) celluleAlteree_ = true;
  return true;
}

std::int32_t TZemFichierImport::CompterChamps(std::string_view ligne) const {
  // An empty line counts as no cell, so it fails the check as soon as one column is defined.
  if (ligne.empty()) return 0;
  const std::string& separateur = Separateur();
  if (separateur.size() != 1) return 1;
  return 1 + static_cast<std::int32_t>(std::count(ligne.begin(), ligne.end(), separateur[0]));
}

bool TZemFichierImport::NombreDeChampsCorrect(std::string_view ligne) {
  champsDerniereLigne_ = CompterChamps(ligne);
  return champsDerniereLigne_ == NombreDeColonnes();
}

void TZemFichierImport::VerifierNombreDeColonnes(std::string_view ligne, bool& continuer) {
  // The count comes first in the condition because it also updates champsDerniereLigne_, which a
  // preview needs too. Without a handler a wrong count does not stop the run.
  if (!NombreDeChampsCorrect(ligne) && !Lecture() && SurErreurNombreDeColonnes)
    SurErreurNombreDeColonnes(*this, continuer);
}

void TZemFichierImport::Executer(std::int32_t limite) {
  lignesLues_ = 0;
  statut_ = VclImportExport::StatutFait;
  celluleAlteree_ = false;
  bool premier = true;
  const std::int32_t maximum = limite == 0 ? std::numeric_limits<std::int32_t>::max() : limite;
  std::optional<TFluxImport> source = Ouvrir();
  // When nothing could be opened, neither SurDebutImport nor SurFinImport is called; only the
  // status tells it.
  if (!source) return;
  TFluxImport& flux = *source;
  try {
    if (SurDebutImport) SurDebutImport(*this, flux);
    bool continuer = true;
    std::string ligne, champ;
    if (IgnorerPremiereLigne() && LireLigne(flux, ligne)) VerifierNombreDeColonnes(ligne, continuer);
    while (continuer && lignesLues_ <= maximum && LireLigne(flux, ligne)) {
      VerifierNombreDeColonnes(ligne, continuer);
      if (!continuer) {
        statut_ = VclImportExport::StatutNombreDeColonnes;
        break;
      }
      if (SurDebutDeLigne) SurDebutDeLigne(*this, flux);
      std::size_t position = 0;
      std::int32_t colonne = 0;
      while (continuer && LireChamp(ligne, position, champ)) {
        ++colonne;
        // The number of columns is tested again after the handler, which may just have added the
        // column. If it did not, the cell is dropped and the line goes on.
        if (colonne > NombreDeColonnes() && SurColonneNonDefinie)
          SurColonneNonDefinie(*this, colonne, continuer, champ);
        if (colonne > NombreDeColonnes()) continue;
        // The routine works on copies: a routine that defines columns would
        // otherwise move the column it was given. The routine itself is
        // taken out of its column for the call rather than copied (a copy of
        // what it holds at every cell), and given back unless the columns
        // were emptied meanwhile, when that column is no more.
        const auto i = static_cast<std::size_t>(colonne - 1);
        if (!colonnes_[i].Routine) continue;
        TRoutineEmpruntee routine(*this, i);
        std::string type = colonnes_[i].Type;
        routine.Routine(*this, colonne, type, colonnes_[i].Largeur, colonnes_[i].Valeur,
                        continuer, champ, premier);
        // The routine may have emptied the columns, hence the test of the index before its type is
        // written back.
        if (i < colonnes_.size()) colonnes_[i].Type = std::move(type);
      }
      // A stop inside the cells skips SurFinDeLigne, so that handler sees only lines whose cells
      // were not interrupted.
      if (continuer) {
        if (SurFinDeLigne) SurFinDeLigne(*this, flux);
      } else {
        statut_ = VclImportExport::StatutArrete;
      }
    }
  } catch (...) {
    // The end is told however the run ended; the first failure is the one
    // that reaches the caller.
    try {
      if (SurFinImport) SurFinImport(*this, flux);
    } catch (...) {
    }
    throw;
  }
  // This call stands outside the try block: an exception it throws reaches the caller without the
  // handler being called a second time.
  if (SurFinImport) SurFinImport(*this, flux);
}

namespace VclImportExport {

bool EstUtf8Valide(std::string_view octets) {
  std::size_t i = 0;
  while (i < octets.size())
    if (!SequenceUtf8(octets, i)) return false;
  return true;
}

// After a byte-order mark the text is taken as UTF-8 even if some bytes are invalid; each of those
// becomes "?". Pure ASCII is the same in both encodings and goes through unconverted with Utf8
// false.
std::optional<TTexteDecode> Decoder(std::string_view octets) {
  if (octets.find('\0') != std::string_view::npos) return std::nullopt;
  TTexteDecode r;
  constexpr std::string_view Bom = "\xEF\xBB\xBF";
  if (octets.substr(0, 3) == Bom) {
    octets.remove_prefix(3);
    r.Utf8 = true;
  } else {
    bool ascii = true;
    for (const char c : octets)
      if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    r.Utf8 = !ascii && EstUtf8Valide(octets);
  }
  if (!r.Utf8) {
    r.Texte.assign(octets);
    return r;
  }
  r.Texte.reserve(octets.size());
  std::size_t i = 0;
  while (i < octets.size()) {
    const std::optional<char32_t> cp = SequenceUtf8(octets, i);
    const int o = cp ? PagesDeCode::OctetDepuisUnicode(*cp, PagesDeCode::CP_ANSI) : -1;
    if (o < 0) {
      // The index is taken before the "?" is added, so it is that of the "?" itself: "a", a
      // character without an equivalent, "b" gives "a?b" and the place 1.
      r.Remplaces.push_back(r.Texte.size());
      r.Texte.push_back('?');
    } else {
      r.Texte.push_back(static_cast<char>(o));
    }
  }
  return r;
}

void Initialiser() {
  Crochets::Declarer("VclImportExport::Services", "zem_exchange_text", Services,
                     {ZEM_CROCHET(TServices, TextePressePapier, "FicImpor")});
  // The clipboard hook starts empty, and until it is filled Ouvrir finds no data on the clipboard.
  Services = {};
}

// Drops the function held by the hook, with whatever it captured.
void Finaliser() { Services = {}; }

}  // namespace VclImportExport
}  // namespace zem
