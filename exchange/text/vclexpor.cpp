/*
 * Exports rows to a text file, to strings in memory or to a dBase file, and imports separated
 * text, with the data itself passing through callbacks. Columns are added first; Executer then
 * chooses the path from Mode and TypeExport. Exports draw their rows through EnregistrementSuivant
 * and ask each column's procedure for its cell, while an import cuts each line and hands the cells
 * to those same procedures. Text exports and imports leave their outcome in statut_. Whenever an
 * export has saved the caller's record pointers, it restores them at the end.
 */
#include "exchange/text/vclexpor.h"

#include <algorithm>
#include <set>

#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/PagesDeCode.h"
#include "store/FluxFichier.h"

namespace zem {

namespace vclexpor {

// Makes a cell fit on one line and in one column: line breaks and separators become blanks, so
// with ";" the text "a;b" gives "a b". A leading "=" or "@" gets an apostrophe before it, since a
// spreadsheet could read the cell as a formula: "=1+2" becomes "'=1+2".
std::string CelluleTexte(std::string_view cellule, std::string_view separateur) {
  std::string texte;
  texte.reserve(cellule.size() + 1);
  if (!cellule.empty() && (cellule.front() == '=' || cellule.front() == '@')) texte += '\'';
  const bool unCaractere = separateur.size() == 1;
  for (std::size_t i = 0; i < cellule.size();) {
    // A longer separator is replaced as a whole, from left to right: with "||", the text "a|||b"
    // gives "a |b". An empty separator must be ruled out here, as it would match everywhere
    // without moving i.
    if (!unCaractere && !separateur.empty() && cellule.substr(i, separateur.size()) == separateur) {
      texte += ' ';
      i += separateur.size();
      continue;
    }
    const char c = cellule[i++];
    texte += (c == '\r' || c == '\n' || (unCaractere && c == separateur.front())) ? ' ' : c;
  }
  return texte;
}

// Returns one name per title, in the same order, which ExporterDBase relies on when it uses one
// index for both. Names are unique: "Nom" twice gives NOM and NOM1.
std::vector<std::string> NomsChampsDBase(const std::vector<std::string>& titres) {
  // A dBase field name has room for ten characters.
  static constexpr std::size_t Longueur = 10;
  std::vector<std::string> noms;
  noms.reserve(titres.size());
  std::set<std::string> pris;
  for (const std::string& titre : titres) {
    // Accents dropped through the ASCII best fit; what is still no letter or
    // digit becomes "_".
    std::string nom = PagesDeCode::Convertir(titre, PagesDeCode::CP_ANSI, PagesDeCode::CP_US_ASCII);
    for (char& c : nom) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    }
    if (nom.size() > Longueur) nom.resize(Longueur);
    if (nom.empty()) nom = "CHAMP";
    // Each attempt starts from this root, not from the last attempt, so numbers do not pile up.
    // The root is shortened to make room: if DATE_DE_DE is taken, the next name is DATE_DE_D1,
    // still ten characters long.
    const std::string racine = nom;
    for (int numero = 1; pris.count(nom) != 0; ++numero) {
      const std::string fin = std::to_string(numero);
      nom = racine.substr(0, std::min(racine.size(), Longueur - fin.size())) + fin;
    }
    // The name must enter the set before it is moved into the result, which leaves nom without a
    // dependable value.
    pris.insert(nom);
    noms.push_back(std::move(nom));
  }
  return noms;
}

}  // namespace vclexpor

namespace {

// The text of a cell cut or padded with blanks to `largeur`.
std::string Ajuste(std::string_view texte, std::int32_t largeur) {
  // A negative width counts as 0 and gives an empty cell. With width 5, "abc" gets two blanks;
  // with width 2 it becomes "ab".
  const auto n = static_cast<std::size_t>(std::clamp(largeur, 0, vclexpor::LargeurMaximale));
  std::string cellule(texte.substr(0, n));
  cellule.resize(n, ' ');
  return cellule;
}

// What a separated cell keeps: its trailing blanks and control characters go.
void SansFinBlanche(std::string& texte) {
  while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= ' ') texte.pop_back();
}

// Any type not listed becomes a character field, so text needs no case of its own.
std::uint8_t GenreDBase(std::int32_t typeDonnee) {
  switch (typeDonnee) {
    case vclexpor::varSmallint:
    case vclexpor::varInteger:
    case vclexpor::varSingle:
    case vclexpor::varDouble:
    case vclexpor::varByte:
      return gcdNumerique;
    case vclexpor::varDate:
      return gcdDate;
    case vclexpor::varBoolean:
      return gcdLogique;
    default:
      return gcdCaractere;
  }
}

// Widths and decimals are limited to one byte instead of wrapping: 300 gives 255, and a width of 0
// gives 1 because its minimum is 1.
std::uint8_t Octet(std::int32_t valeur, std::int32_t minimum) {
  return static_cast<std::uint8_t>(std::clamp(valeur, minimum, 255));
}

// Closes a dBase description whatever leaves its run.
struct FermetureDBase {
  TFichierDBase& Fichier;
  ~FermetureDBase() { DBase::FermerDBase(Fichier); }
};

}  // namespace

TFichierExport::~TFichierExport() { ViderColonnes(); }

std::int32_t TFichierExport::AjouterColonne(std::string nomColonne, std::int32_t typeDonnee,
                                            std::int32_t largeur, std::int32_t decimales,
                                            TProcedureColonneExport procedureColonne) {
  TColonneExport colonne;
  // Numbers start at 1. The line builders use this to leave out the separator before the first
  // column, and Importer counts its cells in the same way.
  colonne.NumeroColonne = NombreColonnes() + 1;
  colonne.NomColonne = std::move(nomColonne);
  colonne.TypeDonnee = typeDonnee;
  // Only the upper bound is applied here; a negative width is kept and dealt with by Ajuste or
  // Octet.
  colonne.Largeur = std::min(largeur, vclexpor::LargeurMaximale);
  colonne.Decimales = decimales;
  colonne.ProcedureColonne = std::move(procedureColonne);
  colonnes_.push_back(std::move(colonne));
  return NombreColonnes();
}

void TFichierExport::ViderColonnes() { colonnes_.clear(); }

// The ajout flag matters to text exports alone. An import branches off before the test for
// columns, so it can run with none declared and pass its cells to SurAccesCelulleParDefaut.
void TFichierExport::Executer(bool ajout) {
  if (Mode == TMode::ModeImport) {
    Importer();
    return;
  }
  if (colonnes_.empty()) return;
  // Both flags are set again on each run, so the same object can export twice and begin at the
  // first record each time.
  premierADemander_ = true;
  premierAtteint_ = false;
  if (TypeExport == TFormat::DbaseIII)
    ExporterDBase();
  else
    ExporterTexte(ajout);
}

// Joins the "first" and "next" callbacks into one call that suits a loop. A missing callback
// counts as the end of the data.
bool TFichierExport::EnregistrementSuivant() {
  if (premierADemander_) {
    premierADemander_ = false;
    // This is set even if there turns out to be no first record, because the pointers are saved
    // just below and must then be restored.
    premierAtteint_ = true;
    if (SurSauverPointeurs) SurSauverPointeurs(*this);
    return SurAccederAuPremier && SurAccederAuPremier(*this);
  }
  return SurAvancer && SurAvancer(*this);
}

// Returns false when the procedure asks to stop the row. The text is cleared first because callers
// reuse one buffer; a column without a procedure therefore gives an empty cell and not the
// previous one.
bool TFichierExport::Cellule(TColonneExport& colonne, std::string& texte) {
  texte.clear();
  bool continuer = true;
  if (colonne.ProcedureColonne)
    colonne.ProcedureColonne(colonne.NumeroColonne, colonne.TypeDonnee, colonne.Largeur,
                             colonne.Decimales, continuer, texte);
  if (texte.size() > static_cast<std::size_t>(vclexpor::LargeurMaximale))
    texte.resize(vclexpor::LargeurMaximale);
  return continuer;
}

std::string TFichierExport::LigneEnTete() const {
  std::string ligne;
  for (const TColonneExport& colonne : colonnes_) {
    if (colonne.NumeroColonne > 1) ligne += Separateur;
    // Titles are cleaned like cells, so a separator inside a title cannot add a column to the
    // header.
    const std::string nom = vclexpor::CelluleTexte(colonne.NomColonne, Separateur);
    ligne += Separateur.empty() ? Ajuste(nom, colonne.Largeur) : nom;
  }
  return ligne;
}

std::string TFichierExport::LigneTexte() {
  std::string ligne, texte;
  for (TColonneExport& colonne : colonnes_) {
    if (colonne.NumeroColonne > 1) ligne += Separateur;
    // With a separator, the declared width no longer limits the cell. This is set before the
    // procedure is called, which therefore receives the maximum, and the column keeps that width
    // afterwards.
    if (!Separateur.empty()) colonne.Largeur = vclexpor::LargeurMaximale;
    const bool continuer = Cellule(colonne, texte);
    // Cleaning comes before the cut, so an added apostrophe uses up width: in a fixed width of 4,
    // "=abc" becomes "'=ab".
    std::string cellule = vclexpor::CelluleTexte(texte, Separateur);
    if (Separateur.empty()) {
      ligne += Ajuste(cellule, colonne.Largeur);
    } else {
      if (cellule.size() > static_cast<std::size_t>(colonne.Largeur))
        cellule.resize(static_cast<std::size_t>(colonne.Largeur));
      // Trailing blanks go after the cleaning, so a line break at the end of a cell, turned into
      // blanks, disappears too.
      SansFinBlanche(cellule);
      ligne += cellule;
    }
    // The cell that asked to stop is already in the line; the columns after it are left out along
    // with their separators.
    if (!continuer) break;
  }
  return ligne;
}

void TFichierExport::ExporterTexte(bool ajout) {
  statut_ = vclexpor::StatutFait;
  if (Destination == TDestination::Memoire) {
    // In memory the header is set whatever Entete says. XChaineMem holds one row at a time: when
    // SurAvancer is called it contains the row just built, and after the run the last one.
    XEnteteMem = LigneEnTete();
    while (EnregistrementSuivant()) XChaineMem = LigneTexte();
  } else {
    const std::string nom = Repertoire + NomFichier;
    TFluxFichier flux;
    bool ouvert = false;
    if (ajout && flux.Ouvrir(nom, TModeFlux::LectureEcriture))
      ouvert = flux.Positionner(flux.Taille());
    // This covers a plain export as well as an append whose file could not be opened or positioned
    // at its end. In the latter case the open stream is abandoned before the file is created.
    if (!ouvert) {
      if (flux.Ouvert()) flux.Abandonner();
      ouvert = flux.Ouvrir(nom, TModeFlux::Creation);
    }
    if (!ouvert) {
      statut_ = vclexpor::StatutOuvertureImpossible;
      return;
    }
    const auto ecrire = [&flux](std::string ligne) {
      ligne += "\r\n";
      flux.Ecrire(ligne.data(), ligne.size());
    };
    // The header depends on Entete alone, not on whether the run appends.
    if (Entete == TEntete::Oui) ecrire(LigneEnTete());
    while (EnregistrementSuivant()) ecrire(LigneTexte());
    flux.Fermer();
  }
  // The early return above needs no restoring, since no record has been asked for at that point.
  if (premierAtteint_ && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
}

void TFichierExport::ExporterDBase() {
  TFichierDBase fichier;
  // Declared after fichier, so it is destroyed first, while the description still exists. The file
  // is thus closed on every way out, exceptions included.
  FermetureDBase fermeture{fichier};
  DBase::InitialiserDBase(Repertoire + NomFichier, fichier);
  std::vector<std::string> titres;
  titres.reserve(colonnes_.size());
  for (const TColonneExport& colonne : colonnes_) titres.push_back(colonne.NomColonne);
  const std::vector<std::string> noms = vclexpor::NomsChampsDBase(titres);
  for (std::size_t i = 0; i < colonnes_.size(); ++i)
    DBase::AjouterChampDBase(noms[i], GenreDBase(colonnes_[i].TypeDonnee),
                             Octet(colonnes_[i].Largeur, 1), Octet(colonnes_[i].Decimales, 0), fichier);
  std::string texte;
  DBase::EcrireDBase(
      fichier, nullptr,
      [&](TFichierDBase& f) {
        // The row callback answers true at the end of the data, the opposite of
        // EnregistrementSuivant.
        if (!EnregistrementSuivant()) return true;
        for (std::size_t i = 0; i < colonnes_.size(); ++i) {
          // Here the cell that asks to stop is not written, unlike in LigneTexte; the fields
          // already filled in the row stay.
          if (!Cellule(colonnes_[i], texte)) break;
          DBase::EcrireChaineDBase(f, noms[i], texte);
        }
        return false;
      },
      nullptr);
  if (premierAtteint_ && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
}

bool TFichierExport::VerifierLigne(std::string_view ligne, bool enTete) {
  nombreColonnesLigne_ = ligne.empty() ? 0 : 1;
  if (!ligne.empty() && Separateur.size() == 1)
    nombreColonnesLigne_ += static_cast<std::int32_t>(std::count(ligne.begin(), ligne.end(), Separateur[0]));
  // A wrong count is accepted when nobody listens for it; otherwise the handler decides whether to
  // go on.
  if (nombreColonnesLigne_ == NombreColonnes() || Destination != TDestination::Fichier ||
      !SurErreurNombreDeColonnes)
    return true;
  bool continuer = true;
  SurErreurNombreDeColonnes(*this, continuer);
  // A refused header also ends the import but leaves statut_ as it was; a refused data line
  // records the reason.
  if (!continuer && !enTete) statut_ = vclexpor::StatutNombreDeColonnes;
  return continuer;
}

void TFichierExport::Importer() {
  nombreLignesLues_ = 0;
  nombreColonnesLigne_ = 0;
  statut_ = vclexpor::StatutFait;
  const std::string nom = Repertoire + NomFichier;
  if (!FluxFichier::Existe(nom)) {
    statut_ = vclexpor::StatutFichierAbsent;
    return;
  }
  TFluxFichier flux;
  if (!flux.Ouvrir(nom, TModeFlux::Lecture)) {
    statut_ = vclexpor::StatutOuvertureImpossible;
    return;
  }
  // The file read by blocks; a line runs to its LF, its CRs dropped.
  std::string tampon;
  // Marks where the unread part of tampon begins, so a line can be taken out without shifting the
  // buffer each time.
  std::size_t debut = 0;
  bool finFichier = false;
  std::string ligne;
  const auto lireLigne = [&]() {
    for (;;) {
      const std::size_t lf = tampon.find('\n', debut);
      // Once the file has ended, remaining text counts as a line even without a final LF: "a\nb"
      // gives two lines, while "a\n" gives one.
      if (lf != std::string::npos || finFichier) {
        if (lf == std::string::npos && debut >= tampon.size()) return false;
        const std::size_t fin = lf == std::string::npos ? tampon.size() : lf;
        ligne.assign(tampon, debut, fin - debut);
        ligne.erase(std::remove(ligne.begin(), ligne.end(), '\r'), ligne.end());
        debut = lf == std::string::npos ? tampon.size() : lf + 1;
        ++nombreLignesLues_;
        return true;
      }
      // Text already used is dropped only when more is needed, which keeps the start of an
      // unfinished line in front of the next block.
      tampon.erase(0, debut);
      debut = 0;
      char bloc[65536];
      const std::size_t lus = flux.LireAuPlus(bloc, sizeof bloc);
      // The loop turns once more after the end is seen, so that the text still in the buffer can
      // be delivered.
      if (lus == 0) finFichier = true;
      tampon.append(bloc, lus);
    }
  };
  if (SurDebutImport) SurDebutImport(*this, flux);
  bool continuer = true;
  // The header is checked and counted in nombreLignesLues_, but its cells do not reach the column
  // procedures.
  if (Entete == TEntete::Oui && lireLigne()) continuer = VerifierLigne(ligne, true);
  while (continuer && lireLigne()) {
    if (!VerifierLigne(ligne, false)) break;
    // The stream is read by blocks, so its position is already beyond the line being handled; a
    // handler cannot rely on it to find the current line.
    if (SurDebutDeLigne) SurDebutDeLigne(*this, flux);
    const bool decoupe = Separateur.size() == 1;
    std::size_t position = 0;
    // VerifierLigne has just set this count. It is 0 for an empty line, which then has no cells
    // but still calls the handlers for its start and end.
    for (std::int32_t k = 1; continuer && k <= nombreColonnesLigne_; ++k) {
      // A search that finds nothing returns the largest size, which min brings back to the end of
      // the line. In "a;;b" the cells are "a", an empty one and "b".
      const std::size_t fin = decoupe ? std::min(ligne.find(Separateur[0], position), ligne.size()) : ligne.size();
      std::string cellule = ligne.substr(position, fin - position);
      position = fin + 1;
      // Cells beyond the declared columns go to the default handler; if the line is short, the
      // procedures of the missing columns are not called.
      if (k <= NombreColonnes()) {
        const TColonneExport& colonne = colonnes_[static_cast<std::size_t>(k - 1)];
        if (colonne.ProcedureColonne)
          colonne.ProcedureColonne(k, colonne.TypeDonnee, colonne.Largeur, colonne.Decimales,
                                   continuer, cellule);
      } else if (SurAccesCelulleParDefaut) {
        SurAccesCelulleParDefaut(*this, k, continuer, cellule);
      }
    }
    // When a cell stops the import, SurFinDeLigne is skipped for that line, but SurFinImport still
    // runs below while the stream is open.
    if (!continuer) {
      statut_ = vclexpor::StatutArrete;
      break;
    }
    if (SurFinDeLigne) SurFinDeLigne(*this, flux);
  }
  if (SurFinImport) SurFinImport(*this, flux);
  flux.Fermer();
}

}  // namespace zem
