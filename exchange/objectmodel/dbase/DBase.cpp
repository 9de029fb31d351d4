/*
 * Reads and writes dBASE files through one description object that holds the header, the fields,
 * the current record and the open stream. Reading loads and checks the description, then passes
 * the live records to a callback, which fetches fields by name from the record buffer. Writing
 * starts from InitialiserDBase and AjouterChampDBase, then a callback fills the buffer for each
 * new record. The output goes to a work file that replaces the target once complete, so a failed
 * write leaves the previous file in place. Text is OEM in the file and ANSI for the callers,
 * converted as fields pass in and out of the buffer.
 */
#include "exchange/objectmodel/dbase/DBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"

namespace zem {

namespace DBase {

// When false, the text of 'C' fields keeps its blanks; dates, logicals and numbers are trimmed in
// either case, since their conversion needs it.
bool SupprimerBlancs = true;

namespace {

// Default messages under their translation keys. A call to TraduireFormat must supply one argument
// for each %s of its text.
const Traduction::TTexte Textes[] = {
    {"DBaseImpossibleDOuvrirLeFichier_S", "Impossible d'ouvrir le fichier %s."},
    {"DBaseErreurConversionDonnees", "Erreur de conversion des données du fichier %s."},
    {"DBaseErreurCreation_S", "Impossible de créer le fichier %s."},
    {"DBaseErreurConversionEnChaine", "Erreur de conversion en chaîne de caractères."},
    {"DBaseErreurConversionEnNombre", "Erreur de conversion en nombre."},
    {"DBaseErreurConversionEnDate", "Erreur de conversion en date."},
    {"DBaseNomFichierNomDuChamp_SS", "Fichier : %s, champ : %s"},
};

// The header and each field descriptor take one block of this size.
constexpr std::uint32_t TailleBloc = 32;
constexpr std::uint8_t MarqueFin = 0x1A;
constexpr std::uint8_t FinDescripteurs = 0x0D;
// The character "*", found in the first byte of a deleted record; a live one has a blank there.
constexpr std::uint8_t Supprime = 0x2A;
// One less than the 11 bytes a descriptor has for the name, leaving a place for the closing NUL.
constexpr std::size_t LongueurNomMax = 10;
constexpr std::size_t LongueurNomFichierMax = 255;

// The OEM (CP850) and ANSI (Windows-1252) bytes of each other, built once
// from the framework's code pages; a character with no mapping becomes "?".
struct TTablesOem {
  std::array<char, 256> VersAnsi{};
  std::array<char, 256> VersOem{};
};

const TTablesOem& Tables() {
  // The static is filled on the first call, and the language guarantees a single initialisation
  // even with several threads.
  static const TTablesOem tables = [] {
    TTablesOem t;
    for (int octet = 0; octet < 256; ++octet) {
      const auto versAnsi = PagesDeCode::OctetDepuisUnicode(
          PagesDeCode::CaractereUnicode(static_cast<unsigned char>(octet), PagesDeCode::CP_OEM),
          PagesDeCode::CP_ANSI);
      const auto versOem = PagesDeCode::OctetDepuisUnicode(
          PagesDeCode::CaractereUnicode(static_cast<unsigned char>(octet), PagesDeCode::CP_ANSI),
          PagesDeCode::CP_OEM);
      t.VersAnsi[octet] = static_cast<char>(versAnsi < 0 ? '?' : versAnsi);
      t.VersOem[octet] = static_cast<char>(versOem < 0 ? '?' : versOem);
    }
    return t;
  }();
  return tables;
}

void Convertir(char* debut, std::size_t n, const std::array<char, 256>& table) {
  // The cast matters: where char is signed, an accented byte would give a negative index.
  for (std::size_t i = 0; i < n; ++i) debut[i] = table[static_cast<unsigned char>(debut[i])];
}

// Control characters count as blanks too. The cast keeps bytes from 128 up, the accented letters,
// from passing as negative values and being trimmed.
bool EstBlanc(char c) { return static_cast<unsigned char>(c) <= 32; }

void Rogner(std::string& texte) {
  std::size_t fin = texte.size();
  while (fin > 0 && EstBlanc(texte[fin - 1])) --fin;
  std::size_t debut = 0;
  while (debut < fin && EstBlanc(texte[debut])) ++debut;
  // The tail is cut first, because removing the front would shift the index held in fin. A text of
  // blanks ends up empty.
  texte.erase(fin);
  texte.erase(0, debut);
}

void AfficherErreur(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmMessage, BoutonsDeValeur(1u << mdbOk));
}

// Needs 32 readable bytes: version at 0, date at 1 to 3, record count at 4, header size at 8,
// record size at 10, and the rest kept as it is in Reserve.
TEnTeteDBase DecoderEnTete(const std::uint8_t* o) {
  TEnTeteDBase e;
  e.Version = o[0];
  std::copy(o + 1, o + 4, e.Date.begin());
  e.NombreEnregistrements = OctetsFichier::Lire32(o + 4);
  e.TailleEnTete = OctetsFichier::Lire16(o + 8);
  e.TailleEnregistrement = OctetsFichier::Lire16(o + 10);
  std::copy(o + 12, o + 32, e.Reserve.begin());
  return e;
}

// The exact reverse of DecoderEnTete, used twice in a write: when the file is created, then again
// with the final record count.
std::array<std::uint8_t, TailleBloc> CoderEnTete(const TEnTeteDBase& e) {
  std::array<std::uint8_t, TailleBloc> o{};
  o[0] = e.Version;
  std::copy(e.Date.begin(), e.Date.end(), o.begin() + 1);
  OctetsFichier::Ecrire32(o.data() + 4, e.NombreEnregistrements);
  OctetsFichier::Ecrire16(o.data() + 8, e.TailleEnTete);
  OctetsFichier::Ecrire16(o.data() + 10, e.TailleEnregistrement);
  std::copy(e.Reserve.begin(), e.Reserve.end(), o.begin() + 12);
  return o;
}

// The field of that name, compared byte for byte with the name of its
// descriptor (which ends at its first NUL, or after its 11 bytes). Callers
// mostly take the fields in their order: the search starts at the field
// after the last one found, and goes round.
bool NomDuChamp(const TChampDBase& champ, std::string_view nom) {
  const auto& d = champ.Descripteur;
  // The name must have at most 11 bytes, which IndiceChamp checks first. The second test keeps
  // "NOM" from matching a field called "NOMBRE".
  return std::memcmp(d.data(), nom.data(), nom.size()) == 0 && (nom.size() == 11 || d[nom.size()] == 0);
}

std::size_t IndiceChamp(const TFichierDBase& fichier, std::string_view nom) {
  const std::size_t n = fichier.Champs.size();
  // The number of fields stands for "not found". A name with a NUL inside is refused, as it could
  // match bytes lying beyond the end of a descriptor's name.
  if (nom.size() > 11 || nom.find('\0') != std::string_view::npos) return n;
  const std::size_t depart = fichier.ChampSuivant < n ? fichier.ChampSuivant : 0;
  for (std::size_t k = 0; k < n; ++k) {
    // With 4 fields and the last one found at index 1, the search visits 2, 3, 0, then 1.
    const std::size_t i = depart + k < n ? depart + k : depart + k - n;
    if (NomDuChamp(fichier.Champs[i], nom)) {
      // The first field of that name is the one meant, as an ordered search finds.
      std::size_t premier = i;
      // A match at or after the starting point may hide an earlier field of the same name, so the
      // part not yet visited is searched as well. After going round, the match is already the
      // first.
      if (i >= depart)
        for (std::size_t j = 0; j < depart; ++j)
          if (NomDuChamp(fichier.Champs[j], nom)) {
            premier = j;
            break;
          }
      // This may equal the number of fields; the next search then starts again at 0.
      fichier.ChampSuivant = premier + 1;
      return premier;
    }
  }
  return n;
}

// The text of a field of the record at hand, converted to ANSI, trimmed as
// its type and the switch say; the number of the field, 0 when none.
std::uint32_t LireChamp(const TFichierDBase& fichier, std::string_view nom, std::string& texte) {
  texte.clear();
  // The index counts from 0 and the returned number from 1, so that 0 can mean "no such field".
  const std::size_t i = IndiceChamp(fichier, nom);
  if (i == fichier.Champs.size()) return 0;
  const TChampDBase& champ = fichier.Champs[i];
  const std::size_t debut = champ.Position;
  std::size_t longueur = champ.Longueur();
  // The opening checked every field against the record size; a description
  // built by hand is held to its buffer all the same.
  if (debut >= fichier.Enregistrement.size()) return static_cast<std::uint32_t>(i + 1);
  longueur = std::min(longueur, fichier.Enregistrement.size() - debut);
  const auto* octets = reinterpret_cast<const char*>(fichier.Enregistrement.data()) + debut;
  // A NUL ends the text early, even when the field is longer.
  const auto* nul = static_cast<const char*>(std::memchr(octets, 0, longueur));
  texte.assign(octets, nul ? static_cast<std::size_t>(nul - octets) : longueur);
  Convertir(texte.data(), texte.size(), Tables().VersAnsi);
  const char type = champ.Type();
  // Trimming comes after the conversion and works on the copy; the record buffer is left as read.
  if (SupprimerBlancs || type == 'D' || type == 'L' || type == 'N') Rogner(texte);
  return static_cast<std::uint32_t>(i + 1);
}

std::string MessageChamp(const TFichierDBase& fichier, std::string_view cle, std::string_view nom) {
  // Two lines: what went wrong, then the file and the field concerned.
  return Traduction::Traduire(cle) + "\r\n" +
         Traduction::TraduireFormat("DBaseNomFichierNomDuChamp_SS", fichier.NomFichier,
                                    std::string(nom));
}

// The field to write a typed value into: null when the file has none (the
// write does nothing); EDBError when it is of another type.
const TChampDBase* ChampAEcrire(const TFichierDBase& fichier, std::string_view nom, char type,
                                std::string_view cle) {
  const TChampDBase* champ = ChercherChampDBase(fichier, nom);
  if (!champ) return nullptr;
  // A missing field is tolerated, a field of another type is not.
  if (champ->Type() != type) throw EDBError(MessageChamp(fichier, cle, nom));
  return champ;
}

// The number in fixed notation: rounded first to 15 significant digits, then
// to `decimales` decimals half away from zero, "." as decimal point. False
// when it does not fit in `largeur` characters.
bool TexteNombre(double valeur, int decimales, std::size_t largeur, std::string& texte) {
  // The value must be finite, which the caller checks: the text of an infinity has no digits at
  // the places read below. At most 21 characters are needed, with an exponent of three digits.
  char tampon[32];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(valeur),
                                 std::chars_format::scientific, 14).ptr;
  // d.dddddddddddddde[+-]xx: 15 digits, then the exponent.
  char chiffres[17];
  chiffres[0] = '0';  // room for a carry
  chiffres[1] = tampon[0];
  std::memcpy(chiffres + 2, tampon + 2, 14);
  int exposant = 0;
  // from_chars takes a minus sign but no plus sign, so a "+" is stepped over.
  std::from_chars(tampon + 17 + (tampon[17] == '+'), fin, exposant);
  int avantPoint = exposant + 2;  // digits before the point, the carry's included
  // The number of digits kept, the carry's place included. For 12.345 with 2 decimals, the digits
  // are 012345..., avantPoint is 3 and gardes is 5; the digit at index 5 is a 5, so the 4 before
  // it becomes 5 and the result is 12.35.
  const int gardes = avantPoint + decimales;
  int nombre = 16;
  if (gardes < 0) {
    // The value is too small to reach the last decimal, so each digit reads as zero.
    nombre = 0;
  } else if (gardes < 16) {
    nombre = gardes;
    if (chiffres[gardes] >= '5') {
      // The carry runs through the nines: 9.99 with 1 decimal has the digits 0999, which become
      // 100, hence "10.0". The zero placed in front stops it at the latest.
      int k = gardes - 1;
      while (k >= 0 && chiffres[k] == '9') chiffres[k--] = '0';
      if (k >= 0) ++chiffres[k];
    }
  }
  // Ranks outside the kept digits read as zero, on either side. This supplies the zeros just after
  // the point in 0.001 as well as those beyond the fifteenth significant digit.
  auto chiffre = [&](int rang) { return rang >= 0 && rang < nombre ? chiffres[rang] : '0'; };
  // The leading zeros dropped, one kept before the point.
  int premier = 0;
  while (premier < avantPoint - 1 && chiffre(premier) == '0') ++premier;
  // Tells whether the rounded result is zero, so that -0.001 with 2 decimals gives "0.00" and not
  // "-0.00".
  bool nul = true;
  for (int r = premier; r < avantPoint + decimales; ++r) nul = nul && chiffre(r) == '0';
  texte.clear();
  if (valeur < 0 && !nul) texte += '-';
  if (avantPoint <= 0) texte += '0';
  for (int r = premier; r < avantPoint; ++r) texte += chiffre(r);
  if (decimales > 0) {
    texte += '.';
    for (int r = 0; r < decimales; ++r) texte += chiffre(avantPoint + r);
  }
  return texte.size() <= largeur;
}

// Stores a text into a field of the record: cut to its length or padded
// with blanks, then converted to OEM.
void EcrireZone(TFichierDBase& fichier, const TChampDBase& champ, std::string_view texte,
                std::size_t blancsDevant = 0) {
  // A field placed past the end of the buffer is ignored, and one that overruns it is cut at its
  // end, so nothing is written outside the record.
  if (champ.Position >= fichier.Enregistrement.size()) return;
  const std::size_t longueur =
      std::min<std::size_t>(champ.Longueur(), fichier.Enregistrement.size() - champ.Position);
  char* zone = reinterpret_cast<char*>(fichier.Enregistrement.data()) + champ.Position;
  // The leading blanks serve to align numbers on the right: a width of 8 and the text "12.35" give
  // 3 blanks, then the 5 characters.
  blancsDevant = std::min(blancsDevant, longueur);
  std::memset(zone, ' ', blancsDevant);
  const std::size_t copies = std::min(longueur - blancsDevant, texte.size());
  std::memcpy(zone + blancsDevant, texte.data(), copies);
  std::memset(zone + blancsDevant + copies, ' ', longueur - blancsDevant - copies);
  // The conversion is done in place on the field, leaving the caller's text in ANSI.
  Convertir(zone, longueur, Tables().VersOem);
}

void EcrireOctets(TFichierDBase& fichier, const void* octets, std::size_t n) {
  fichier.Handle->Ecrire(octets, n);
}

// A write that did not finish: the work file goes, the previous file stays.
void Abandonner(TFichierDBase& fichier) {
  // Both members are emptied, so calling this again does nothing. It also closes a file opened for
  // reading: NomTravail is then empty and no file is removed.
  if (fichier.Handle) {
    fichier.Handle->Abandonner();
    fichier.Handle.reset();
  }
  if (!fichier.NomTravail.empty()) {
    FluxFichier::Supprimer(fichier.NomTravail);
    fichier.NomTravail.clear();
  }
}

[[noreturn]] void EchecCreation(TFichierDBase& fichier) {
  // Abandonner leaves NomFichier alone, which the message needs; FermerDBase would have cleared
  // it.
  Abandonner(fichier);
  throw EDBError(Traduction::TraduireFormat("DBaseErreurCreation_S", fichier.NomFichier));
}

// The header and descriptors of the opened file, checked against it; false
// when they do not hold together.
bool ChargerDescription(TFichierDBase& fichier) {
  // Reads in sequence from the start of the file and fills EnTete, Champs, Terminateur and
  // Enregistrement. On false, the description may be partly filled and the caller must close it.
  TFluxFichier& flux = *fichier.Handle;
  std::array<std::uint8_t, TailleBloc> bloc{};
  if (!flux.Lire(bloc.data(), bloc.size())) return false;
  fichier.EnTete = DecoderEnTete(bloc.data());
  const std::uint32_t tailleEnTete = fichier.EnTete.TailleEnTete;
  const std::uint32_t tailleEnregistrement = fichier.EnTete.TailleEnregistrement;
  const std::int64_t tailleFichier = flux.Taille();
  // A header needs its block and at least one byte more, and must fit in the file. A record needs
  // its deletion mark and at least one byte of data.
  if (tailleEnTete < TailleBloc + 1 || tailleEnTete > tailleFichier || tailleEnregistrement < 2)
    return false;
  // Descriptors: no more than the header holds, ended by the 0x0D byte.
  const std::uint32_t descripteursMax = (tailleEnTete - TailleBloc - 1) / TailleBloc;
  // Byte 0 of a record is the deletion mark, so the first field starts at 1.
  std::uint32_t position = 1;
  bool terminateur = false;
  for (std::uint32_t i = 0; i < descripteursMax; ++i) {
    // The first byte is read alone, because the end mark is a single byte and not a full
    // descriptor.
    if (!flux.Lire(bloc.data(), 1)) return false;
    if (bloc[0] == FinDescripteurs) {
      terminateur = true;
      break;
    }
    if (!flux.Lire(bloc.data() + 1, bloc.size() - 1)) return false;
    TChampDBase champ;
    std::copy(bloc.begin(), bloc.end(), champ.Descripteur.begin());
    champ.Position = static_cast<std::uint16_t>(position);
    // Checking here, field by field, keeps position within the 16-bit record size.
    if (champ.Longueur() == 0 || position + champ.Longueur() > tailleEnregistrement) return false;
    position += champ.Longueur();
    fichier.Champs.push_back(champ);
  }
  // The fields must fill the record exactly: widths of 8 and 10 require a record size of 19, the
  // mark included.
  if (position != tailleEnregistrement) return false;
  fichier.NombreChamps = static_cast<std::uint32_t>(fichier.Champs.size());
  // The bytes after the descriptors, as far as the header goes.
  const std::int64_t apres = TailleBloc + static_cast<std::int64_t>(TailleBloc) * fichier.NombreChamps;
  if (terminateur) {
    fichier.Terminateur[0] = FinDescripteurs;
    // The first byte was consumed in the loop; the second is read if the header extends that far.
    if (apres + 1 < tailleEnTete && !flux.Lire(fichier.Terminateur.data() + 1, 1)) return false;
  } else {
    for (std::int64_t k = 0; k < 2 && apres + k < tailleEnTete; ++k)
      if (!flux.Lire(fichier.Terminateur.data() + k, 1)) return false;
  }
  // The records start where the header says, even when it holds more bytes than those read so far.
  if (!flux.Positionner(tailleEnTete)) return false;
  // The records the file really holds, whatever its header counts.
  const std::int64_t lisibles = (tailleFichier - tailleEnTete) / tailleEnregistrement;
  // A header announcing 100 records in a file with room for 80 gives 80. A file with more room
  // than announced is read as far as the announced count.
  fichier.EnregistrementsLisibles = static_cast<std::uint32_t>(
      std::min<std::int64_t>(lisibles, fichier.EnTete.NombreEnregistrements));
  fichier.Enregistrement.assign(tailleEnregistrement, 0);
  return true;
}

}  // namespace

// Reading --------------------------------------------------------------------

bool OuvrirDBase(std::string_view nomFichier, TFichierDBase& fichier) {
  // Closing first lets the same object be reused; a write still under way in it is abandoned.
  FermerDBase(fichier);
  auto flux = std::make_unique<TFluxFichier>();
  const std::string nom(nomFichier.substr(0, LongueurNomFichierMax));
  if (flux->Ouvrir(nom, TModeFlux::Lecture)) {
    fichier.Handle = std::move(flux);
    fichier.NomFichier = nom;
    if (ChargerDescription(fichier)) return true;
    // The description may be half loaded, so it is emptied. The message uses the local copy of the
    // name, which this call does not clear.
    FermerDBase(fichier);
  }
  AfficherErreur(Traduction::TraduireFormat("DBaseImpossibleDOuvrirLeFichier_S", nom));
  return false;
}

// The callback returns true to stop, false to go on. NumeroEnregistrement counts from 1 and
// includes deleted records, which are read but not passed on.
void ParcourirDBase(TFichierDBase& fichier, const TRappelDBase& rappel) {
  if (!fichier.Handle) return;
  fichier.NumeroEnregistrement = 0;
  if (!fichier.Handle->Positionner(fichier.EnTete.TailleEnTete)) return;
  const std::uint32_t nombre = std::min(fichier.EnTete.NombreEnregistrements, fichier.EnregistrementsLisibles);
  while (static_cast<std::uint32_t>(fichier.NumeroEnregistrement) < nombre) {
    ++fichier.NumeroEnregistrement;
    if (!fichier.Handle->Lire(fichier.Enregistrement.data(), fichier.Enregistrement.size())) break;
    // Records whose first byte is "*" or above are skipped; a blank, being lower, marks a live
    // one.
    if (fichier.Enregistrement[0] < Supprime && rappel && rappel(fichier)) break;
  }
}

void LireDBase(std::string_view nomFichier, const TRappelDBase& rappel) {
  TFichierDBase fichier;
  if (!OuvrirDBase(nomFichier, fichier)) return;
  try {
    ParcourirDBase(fichier, rappel);
  } catch (const EDBError& e) {
    // A field error ends the reading with a message and goes no further, whereas a conversion
    // error below is shown and then passed on to the caller.
    FermerDBase(fichier);
    AfficherErreur(e.what());
    return;
  } catch (const EConvertError&) {
    // The name is saved because closing clears it.
    const std::string nom = fichier.NomFichier;
    FermerDBase(fichier);
    AfficherErreur(Traduction::TraduireFormat("DBaseErreurConversionDonnees", nom));
    throw;
  }
  FermerDBase(fichier);
}

const TChampDBase* ChercherChampDBase(const TFichierDBase& fichier, std::string_view nom) {
  const std::size_t i = IndiceChamp(fichier, nom);
  // The pointer leads into the vector of fields: adding a field or closing the description may
  // make it invalid.
  return i < fichier.Champs.size() ? &fichier.Champs[i] : nullptr;
}

void LireChaineDBase(const TFichierDBase& fichier, std::string_view nom, std::string& valeur) {
  // The caller's string serves directly as the buffer, then is emptied if the field is not of type
  // 'C'.
  const std::uint32_t n = LireChamp(fichier, nom, valeur);
  if (n == 0 || fichier.Champs[n - 1].Type() != 'C') valeur.clear();
}

void LireDateDBase(const TFichierDBase& fichier, std::string_view nom, TDateTime& valeur) {
  // Kept from one call to the next, so that reading many records does not allocate for each field.
  thread_local std::string texte;
  const std::uint32_t n = LireChamp(fichier, nom, texte);
  // Set before the conversion: the result is 0 for a missing field, a blank one, or a text that
  // fails to convert.
  valeur = 0;
  if (texte.empty()) return;
  // "19950428" is cut into 1995, 04 and 28. The starting points are held to the text's size, since
  // substr throws when it starts past the end.
  const std::string_view t(texte);
  // The conversion comes before the type test: a text that is no date fails
  // whatever the field's type.
  const TDateTime date = EncodeDate(StrToInt(t.substr(0, 4)), StrToInt(t.substr(std::min<std::size_t>(4, t.size()), 2)),
                                    StrToInt(t.substr(std::min<std::size_t>(6, t.size()), 2)));
  if (n != 0 && fichier.Champs[n - 1].Type() == 'D') valeur = date;
}

void LireNombreDBase(const TFichierDBase& fichier, std::string_view nom, double& valeur) {
  thread_local std::string texte;
  const std::uint32_t n = LireChamp(fichier, nom, texte);
  valeur = 0;
  if (n == 0 || fichier.Champs[n - 1].Type() != 'N' || texte.empty()) return;
  // "." is the decimal point whatever the user's settings; no other form.
  const char* debut = texte.data();
  const char* fin = texte.data() + texte.size();
  // from_chars refuses a leading "+", so it is skipped here. A "+" followed by "-" is left in
  // place, otherwise "+-5" would pass as -5.
  if (*debut == '+' && debut + 1 < fin && debut[1] != '-') ++debut;
  double v = 0;
  const auto [fait, erreur] = std::from_chars(debut, fin, v, std::chars_format::general);
  // The whole text must be consumed, so "12,5" is refused at the comma. The last test turns away
  // "inf" and "nan", which from_chars accepts.
  if (erreur != std::errc() || fait != fin || !std::isfinite(v))
    throw EConvertError("'" + texte + "' n'est pas une valeur en virgule flottante correcte");
  valeur = v;
}

// Writing --------------------------------------------------------------------

void InitialiserDBase(std::string_view nomFichier, TFichierDBase& fichier) {
  FermerDBase(fichier);
  fichier.NomFichier = std::string(nomFichier.substr(0, LongueurNomFichierMax));
  fichier.EnTete.Version = 0x03;
  fichier.EnTete.Date = {95, 4, 28};
  // The deletion mark alone, to which AjouterChampDBase adds the width of each field.
  fichier.EnTete.TailleEnregistrement = 1;
  // The header block and the two closing bytes; each field adds a block of 32.
  fichier.EnTete.TailleEnTete = TailleBloc + 2;
  fichier.Terminateur = {FinDescripteurs, 0x00};
  fichier.Enregistrement.assign(1, 0);
}

void AjouterChampDBase(std::string_view nom, std::uint8_t genre, std::uint8_t longueur,
                       std::uint8_t decimales, TFichierDBase& fichier) {
  // The header's sizes are 16-bit: a field more would wrap them into a file
  // that no reader takes.
  if (fichier.EnTete.TailleEnregistrement + longueur > 0xFFFF ||
      fichier.EnTete.TailleEnTete + TailleBloc > 0xFFFF)
    throw EDBError(Traduction::TraduireFormat("DBaseErreurCreation_S", fichier.NomFichier));
  // The limits are tested before anything is changed, so a refused field leaves the description as
  // it was.
  TChampDBase champ;
  // A field starts where the record ends so far: after a first field of 8 at position 1, the next
  // one starts at 9.
  champ.Position = fichier.EnTete.TailleEnregistrement;
  const std::string_view coupe = nom.substr(0, LongueurNomMax);
  std::copy(coupe.begin(), coupe.end(), champ.Descripteur.begin());
  static constexpr char Types[] = {'D', 'L', 'M', 'C', 'N'};
  // The genre is an index into Types: 3 gives 'C' and 4 gives 'N'. From 5 up the type is 0, which
  // the typed read and write functions do not recognise.
  champ.Descripteur[11] = genre < sizeof Types ? static_cast<std::uint8_t>(Types[genre]) : 0;
  champ.Descripteur[16] = longueur;
  champ.Descripteur[17] = decimales;
  fichier.Champs.push_back(champ);
  fichier.NombreChamps = static_cast<std::uint32_t>(fichier.Champs.size());
  fichier.EnTete.TailleEnTete = static_cast<std::uint16_t>(fichier.EnTete.TailleEnTete + TailleBloc);
  fichier.EnTete.TailleEnregistrement =
      static_cast<std::uint16_t>(fichier.EnTete.TailleEnregistrement + longueur);
  fichier.Enregistrement.resize(fichier.EnTete.TailleEnregistrement, 0);
}

void EcrireDBase(TFichierDBase& fichier, const TEtapeDBase& avant, const TRappelDBase& rappel,
                 const TEtapeDBase& apres) {
  CreerFichierDBase(fichier);
  EcrireEnregistrementsDBase(fichier, avant, rappel, apres);
  // After a successful write nothing is left to abandon, and the call has no effect. The
  // description stays filled.
  Abandonner(fichier);
}

bool CreerFichierDBase(TFichierDBase& fichier) {
  Abandonner(fichier);
  const std::string& cible = fichier.NomFichier;
  const std::string extension = FIO::Extension(cible);
  const std::string racine = cible.substr(0, cible.size() - extension.size());
  // "LISTE.DBF" is written as "LISTE.~DBF", and "LISTE" as "LISTE.~". The work file thus sits
  // beside its target, ready to take its place.
  fichier.NomTravail = racine + ".~" + (extension.empty() ? std::string() : extension.substr(1));
  if (fichier.NomTravail == cible) fichier.NomTravail += "~";
  if (FluxFichier::Existe(fichier.NomTravail)) FluxFichier::Supprimer(fichier.NomTravail);
  fichier.Handle = std::make_unique<TFluxFichier>();
  if (!fichier.Handle->Ouvrir(fichier.NomTravail, TModeFlux::Creation)) {
    fichier.NomTravail.clear();  // not created: nothing to remove
    EchecCreation(fichier);
  }
  try {
    // The record count is not final yet; the header is written again once the records are done.
    const auto enTete = CoderEnTete(fichier.EnTete);
    EcrireOctets(fichier, enTete.data(), enTete.size());
    for (const TChampDBase& champ : fichier.Champs)
      EcrireOctets(fichier, champ.Descripteur.data(), champ.Descripteur.size());
    EcrireOctets(fichier, fichier.Terminateur.data(), fichier.Terminateur.size());
  } catch (const TExceptionWriteStream&) {
    EchecCreation(fichier);
  }
  return true;
}

void EcrireEnregistrementsDBase(TFichierDBase& fichier, const TEtapeDBase& avant,
                                const TRappelDBase& rappel, const TEtapeDBase& apres) {
  if (!fichier.Handle) return;
  try {
    if (!fichier.Handle->Positionner(fichier.EnTete.TailleEnTete)) EchecCreation(fichier);
    if (avant) avant(fichier);
    // The callback fills the record and returns false to have it written, or true to finish; what
    // it put in the buffer on that last call is dropped. Without a callback the file has no
    // records.
    fichier.NumeroEnregistrement = 0;
    for (;;) {
      ++fichier.NumeroEnregistrement;
      // The blanks clear the previous record's values and also set byte 0, which marks the record
      // as live.
      std::fill(fichier.Enregistrement.begin(), fichier.Enregistrement.end(), ' ');
      if (rappel && !rappel(fichier)) {
        // The count adds to what the description already holds, so a new file must start from
        // InitialiserDBase, which resets the header.
        ++fichier.EnTete.NombreEnregistrements;
        EcrireOctets(fichier, fichier.Enregistrement.data(), fichier.Enregistrement.size());
        continue;
      }
      EcrireOctets(fichier, &MarqueFin, 1);
      // Back to the start, to overwrite the first block with the count now known.
      if (!fichier.Handle->Positionner(0)) EchecCreation(fichier);
      const auto enTete = CoderEnTete(fichier.EnTete);
      EcrireOctets(fichier, enTete.data(), enTete.size());
      break;
    }
    // This runs before the target is replaced, so an exception thrown here still leaves the
    // previous file in place.
    if (apres) apres(fichier);
    // The whole file on disk, then in place of the previous one, which is
    // kept as ".BAK" (one generation).
    const std::string& cible = fichier.NomFichier;
    const std::string extension = FIO::Extension(cible);
    std::string sauvegarde = cible.substr(0, cible.size() - extension.size()) + ".BAK";
    if (const auto trouve = FIO::TrouverEntree(sauvegarde)) sauvegarde = *trouve;
    // The replacement is a newly created file, so it is given the permissions of the one it
    // succeeds.
    if (FluxFichier::Existe(cible)) fichier.Handle->CopierPermissions(cible);
    // The order matters: the data is flushed and the stream closed before the file changes its
    // name.
    fichier.Handle->Synchroniser();
    fichier.Handle->Fermer();
    fichier.Handle.reset();
    // On failure NomTravail is still set, which lets EchecCreation remove the work file.
    if (FluxFichier::Remplacer(fichier.NomTravail, cible, sauvegarde) != 0) EchecCreation(fichier);
    // The work file has become the target; a name left here would make the next Abandonner try to
    // delete a file under it.
    fichier.NomTravail.clear();
  } catch (const TExceptionWriteStream&) {
    EchecCreation(fichier);
  } catch (...) {
    // An EDBError from EchecCreation in the block above also comes through here; the second
    // Abandonner finds nothing left to do.
    Abandonner(fichier);
    throw;
  }
}

void EcrireChaineDBase(TFichierDBase& fichier, std::string_view nom, std::string_view valeur) {
  // A text longer than the field is cut without an error, unlike a number.
  if (const TChampDBase* champ = ChampAEcrire(fichier, nom, 'C', "DBaseErreurConversionEnChaine"))
    EcrireZone(fichier, *champ, valeur);
}

void EcrireNombreDBase(TFichierDBase& fichier, std::string_view nom, double valeur) {
  const TChampDBase* champ = ChampAEcrire(fichier, nom, 'N', "DBaseErreurConversionEnNombre");
  if (!champ) return;
  // A number cut to the field's width would be another number: refused, as
  // one that is not a number.
  thread_local std::string texte;
  if (!std::isfinite(valeur) || !TexteNombre(valeur, champ->Decimales(), champ->Longueur(), texte))
    throw EDBError(MessageChamp(fichier, "DBaseErreurConversionEnNombre", nom));
  // TexteNombre has returned true, so the text is no longer than the field and the subtraction
  // cannot wrap. The number is aligned on the right.
  EcrireZone(fichier, *champ, texte, champ->Longueur() - texte.size());
}

void EcrireDateDBase(TFichierDBase& fichier, std::string_view nom, TDateTime valeur) {
  const TChampDBase* champ = ChampAEcrire(fichier, nom, 'D', "DBaseErreurConversionEnDate");
  if (!champ) return;
  char texte[8];
  std::memset(texte, ' ', sizeof texte);
  // A date of zero or less stays as 8 blanks, which LireDateDBase reads back as 0.
  if (valeur > 0) {
    // Beyond the year 9999 a date has no eight digits.
    if (!(valeur < 2958466.0)) throw EDBError(MessageChamp(fichier, "DBaseErreurConversionEnDate", nom));
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(valeur, annee, mois, jour);
    // Four pairs of digits: 28 April 1995 gives 19, 95, 4 and 28, written "19950428".
    const int parties[] = {annee / 100, annee % 100, mois, jour};
    for (int k = 0; k < 4; ++k) {
      texte[2 * k] = static_cast<char>('0' + parties[k] / 10);
      texte[2 * k + 1] = static_cast<char>('0' + parties[k] % 10);
    }
  }
  EcrireZone(fichier, *champ, std::string_view(texte, sizeof texte));
}

// Both -----------------------------------------------------------------------

void FermerDBase(TFichierDBase& fichier) {
  // Comes first, while the stream and the work file's name are still known: closing in the middle
  // of a write removes the unfinished file.
  Abandonner(fichier);
  fichier.NomFichier.clear();
  fichier.EnTete = TEnTeteDBase{};
  fichier.NombreChamps = 0;
  fichier.Champs.clear();
  fichier.Terminateur = {};
  fichier.NumeroEnregistrement = 0;
  fichier.Enregistrement.clear();
  fichier.EnregistrementsLisibles = 0;
  fichier.ChampSuivant = 0;
}

std::uint32_t AccederChampDBase(TFichierDBase& fichier, std::string_view nom, bool ecrire,
                                std::string& texte) {
  if (!ecrire) return LireChamp(fichier, nom, texte);
  // Access without a type check: the text is stored as given, cut or padded to the field, and 0
  // means that the file has no such field.
  const std::size_t i = IndiceChamp(fichier, nom);
  if (i == fichier.Champs.size()) return 0;
  EcrireZone(fichier, fichier.Champs[i], texte);
  return static_cast<std::uint32_t>(i + 1);
}

void Initialiser() {
  SupprimerBlancs = true;
  // The messages must be registered before the functions above have an error to report.
  Traduction::AjouterTextes(Textes);
}

void Finaliser() { SupprimerBlancs = true; }

}  // namespace DBase

std::string TChampDBase::Nom() const {
  // A name that fills the 11 bytes has no NUL; the search then ends at the eleventh and the whole
  // is taken.
  const auto fin = std::find(Descripteur.begin(), Descripteur.begin() + 11, 0);
  return std::string(Descripteur.begin(), fin);
}

TFichierDBase::TFichierDBase() = default;
// Leaving scope closes the file, also when an exception passes through LireDBase without being
// caught there.
TFichierDBase::~TFichierDBase() { DBase::FermerDBase(*this); }

}  // namespace zem
