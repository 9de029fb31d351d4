#include "publish/letters/WinAffArchiveCourrier.h"

#include <map>
#include <string>
#include <utility>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/WinCourrier.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::WinAffArchiveCourrier {

namespace {

using L = TLigneArchive;
namespace CE = WinCourrierEnvoye;

const Traduction::TTexte Textes[] = {
    {"WinAffArchiveCourrierSansClasse", "Sans classe"},
    {"WinAffArchiveCourrierLettreTypeSupprimee", "Lettre type supprimée"},
};

L* table = nullptr;

void Segment(std::uint32_t index, std::uint32_t rang, const void* champ, std::uint32_t taille,
             TComparateur comparateur) {
  Xi::DefinirSegment(table, index, rang, champ, taille, comparateur);
}

// The addressee's surname and first name in the table of its kind.
void NomEtPrenom(std::uint8_t genre, std::uint32_t numero, std::string& nom, std::string& prenom) {
  nom.clear();
  prenom.clear();
  switch (genre) {
    case CE::GenreProfesseur:
      if (const TProfesseur* p = WinProfesseur::Unite().Vue().Si(numero)) {
        nom = p->Nom.str();
        prenom = p->Prenom.str();
      }
      break;
    case CE::GenreResponsable:
      if (const TResponsable* r = WinResponsable::Unite().Vue().Si(numero)) {
        nom = r->Nom.str();
        prenom = r->Prenoms.str();
      }
      break;
    case CE::GenreEleve:
      if (const TEleve* e = WinEleve::Unite().Vue().Si(numero)) {
        nom = e->Nom.str();
        prenom = e->Prenom.str();
      }
      break;
    default:
      break;
  }
}

// A total row, the store's position kept so that a walk goes on.
void AjouterTotal(std::uint32_t niveau, const std::string& classe, const std::string& nom,
                  const std::string& prenom, std::uint32_t cumul) {
  Xi::SauverPosition(table);
  *table = L{};
  table->Niveau = niveau;
  table->Classe = classe;
  if (niveau == NiveauDestinataire) {
    table->Nom = nom;
    table->Prenom = prenom;
    table->Destinataire = nom + " " + prenom;
  }
  table->Cumul = cumul;
  table->Deplie = table->Visible = true;
  table->EstCourrier = false;
  Xi::Inserer(table);
  Xi::RestaurerPosition(table);
}

}  // namespace

TLigneArchive* TableArchive() { return table; }

void CreerTableArchive() {
  DetruireTableArchive();
  void* h = nullptr;
  Xi::Creer(h, 0, sizeof(L), 5);
  if (!h) return;
  table = static_cast<L*>(h);
  using namespace Comparai;
  // Rows of equal keys (a student's letters of one template, the letters
  // of one day) keep the order of their sent letters: the grouped and the
  // sorted orders end with the sent letter's number, so that a row is found
  // again at once when its flags or keys change.
  Xi::DefinirIndex(table, IndexGroupes, 7, false);
  Segment(IndexGroupes, 1, &table->Visible, 1, ComparaisonBooleensInverses);
  Segment(IndexGroupes, 2, &table->Classe, 17, ComparaisonString);
  Segment(IndexGroupes, 3, &table->Nom, 256, ComparaisonString);
  Segment(IndexGroupes, 4, &table->Prenom, 256, ComparaisonString);
  Segment(IndexGroupes, 5, &table->EstCourrier, 1, ComparaisonBooleens);
  Segment(IndexGroupes, 6, &table->LibelleModele, 41, ComparaisonString);
  Segment(IndexGroupes, 7, &table->NumeroCourrierEnvoye, 4, ComparaisonCardinaux);
  Xi::DefinirIndex(table, IndexGroupe, 3, false);
  Segment(IndexGroupe, 1, &table->Classe, 17, ComparaisonString);
  Segment(IndexGroupe, 2, &table->Nom, 256, ComparaisonString);
  Segment(IndexGroupe, 3, &table->LibelleModele, 41, ComparaisonString);
  Xi::DefinirIndex(table, IndexTri, 4, false);
  Segment(IndexTri, 1, &table->Visible, 1, ComparaisonBooleensInverses);
  Segment(IndexTri, 2, &table->CleTri1, 256, ComparaisonString);
  Segment(IndexTri, 3, &table->CleTri2, 256, ComparaisonString);
  Segment(IndexTri, 4, &table->NumeroCourrierEnvoye, 4, ComparaisonCardinaux);
  Xi::DefinirIndex(table, IndexTousTries, 3, false);
  Segment(IndexTousTries, 1, &table->CleTri1, 256, ComparaisonString);
  Segment(IndexTousTries, 2, &table->CleTri2, 256, ComparaisonString);
  Segment(IndexTousTries, 3, &table->NumeroCourrierEnvoye, 4, ComparaisonCardinaux);
  Xi::DefinirIndex(table, IndexCourrier, 1, false);
  Segment(IndexCourrier, 1, &table->NumeroCourrierEnvoye, 4, ComparaisonCardinaux);
}

void DetruireTableArchive() {
  if (!table) return;
  void* h = table;
  Xi::Detruire(h);
  table = nullptr;
}

void RemplirTableArchive(std::uint8_t genre, TDateTime debut, TDateTime fin,
                         std::string_view cleTri1, std::string_view cleTri2) {
  CreerTableArchive();
  if (!table) return;
  // The letters, in date order.
  CE::ParcourirCourriersEnvoyesDuGenreEntreDates(
      genre,
      [&] {
        const TCourrierEnvoye& c = *CE::Unite().Tampon();
        std::string nom, prenom;
        NomEtPrenom(c.GenreDestinataire, c.NumeroRessource, nom, prenom);
        L& l = *table;
        l = L{};
        l.Nom = nom;
        l.Prenom = prenom;
        l.Destinataire = nom + " " + prenom;
        l.Genre = c.GenreDestinataire;
        l.NumeroRessource = c.NumeroRessource;
        if (c.GenreDestinataire == CE::GenreEleve) {
          const std::string classe =
              WinRelationRessourceEleve::NomClasseDeLEleve(c.NumeroRessource);
          l.Classe =
              classe.empty() ? Traduction::Traduire("WinAffArchiveCourrierSansClasse") : classe;
        }
        l.Niveau = NiveauCourrier;
        l.Deplie = l.Visible = l.EstCourrier = true;
        l.Date = c.Date;
        l.Categorie = c.Categorie;
        l.Cumul = 1;
        l.NomFichier = c.NomFichierArchive.str();
        l.NumeroCourrierEnvoye = CE::Unite().NumeroCourant();
        l.NumeroModele = c.LettreType;
        l.CleTri1 = cleTri1;
        l.CleTri2 = cleTri2;
        l.LibelleModele = c.LettreType != 0 && WinLettreType::ExisteLettreType(c.LettreType)
                              ? WinLettreType::Unite().Valeur(c.LettreType, &TLettreType::Libelle)
                              : Traduction::Traduire("WinAffArchiveCourrierLettreTypeSupprimee");
        Xi::Inserer(table);
        return false;
      },
      debut, fin);
  if (genre != CE::GenreEleve) return;
  // The totals: the letters walked by class, surname, first name and
  // template, a total added when the class or the addressee changes. An
  // addressee is its class, surname and first name: two students of one
  // class and one surname are counted apart.
  std::string classe, nom, prenom;
  std::uint32_t parClasse = 0, parPersonne = 0;
  for (bool encore = Xi::Premier(table, IndexGroupes); encore;
       encore = Xi::Suivant(table, IndexGroupes)) {
    if (!table->EstCourrier) continue;
    const std::string c = table->Classe.str(), n = table->Nom.str(), p = table->Prenom.str();
    if (!classe.empty() && c != classe) {
      AjouterTotal(NiveauClasse, classe, {}, {}, parClasse);
      AjouterTotal(NiveauDestinataire, classe, nom, prenom, parPersonne);
      parClasse = parPersonne = 1;
    } else {
      ++parClasse;
      if ((!nom.empty() && n != nom) || (!prenom.empty() && p != prenom)) {
        AjouterTotal(NiveauDestinataire, classe, nom, prenom, parPersonne);
        parPersonne = 1;
      } else {
        ++parPersonne;
      }
    }
    classe = c;
    nom = n;
    prenom = p;
  }
  if (!classe.empty()) {
    AjouterTotal(NiveauClasse, classe, {}, {}, parClasse);
    AjouterTotal(NiveauDestinataire, classe, nom, prenom, parPersonne);
  }
}

const std::vector<TColonneArchive>& ColonnesDuGenre(std::uint8_t genre) {
  static const std::vector<TColonneArchive> eleves = {
      {"ColArcClasse", 80, "FicAffArchiveCourrierClasse"},
      {"ColArcEleve", 150, "FicAffArchiveCourrierEleve"},
      {"ColArcDateCourrier", 100, "FicAffArchiveCourrierDate"},
      {"ColArcLibelleModele", 120, "FicAffArchiveCourrierNomModele"},
      {"ColArcGenreModele", 100, "FicAffArchiveCourrierCategorie"},
      {"ColArcCumul", 45, "FicAffArchiveCourrierCumul"}};
  static const std::vector<TColonneArchive> professeurs = {
      {"ColArcProfesseur", 210, "WinConstProfesseurs"},
      {"ColArcDateCourrier", 100, "FicAffArchiveCourrierDate"},
      {"ColArcLibelleModele", 180, "FicAffArchiveCourrierNomModele"},
      {"ColArcGenreModele", 180, "FicAffArchiveCourrierCategorie"}};
  static const std::vector<TColonneArchive> responsables = {
      {"ColArcDestinataire", 140, "FicAffArchiveCourrierResponsables"},
      {"ColArcDateCourrier", 100, "FicAffArchiveCourrierDate"},
      {"ColArcLibelleModele", 180, "FicAffArchiveCourrierNomModele"},
      {"ColArcGenreModele", 180, "FicAffArchiveCourrierCategorie"}};
  switch (genre) {
    case CE::GenreProfesseur:
      return professeurs;
    case CE::GenreResponsable:
      return responsables;
    default:
      return eleves;
  }
}

int NumeroColonne(std::uint8_t genre, std::string_view nom) {
  const std::vector<TColonneArchive>& c = ColonnesDuGenre(genre);
  for (std::size_t i = 0; i < c.size(); ++i)
    if (nom == c[i].Nom) return static_cast<int>(i) + 1;
  return 0;
}

namespace {

// The record numbers of every row, read through a cursor (no copy into
// the buffer).
std::vector<std::uint32_t> Numeros() {
  std::vector<std::uint32_t> numeros;
  numeros.reserve(Xi::NombreArticles(table));
  Xi::TCurseurXi c(table, 0);
  for (bool encore = c.Premier(); encore; encore = c.Suivant()) numeros.push_back(c.Numero());
  return numeros;
}

const L& Lue(std::uint32_t numero) { return *static_cast<const L*>(Xi::Article(table, numero)); }

// The shown and expanded flags each row gets from its stored record,
// written back only where they change, in one update of the rows: the two
// orders that lead with the shown flag are sorted again once rather than a
// row moved in each at a time.
template <class F>
void FixerDrapeaux(F drapeaux) {
  if (!table) return;
  std::vector<std::uint32_t> changees;
  for (std::uint32_t numero : Numeros()) {
    const L& l = Lue(numero);
    bool visible = l.Visible, deplie = l.Deplie;
    drapeaux(l, visible, deplie);
    if (visible != l.Visible || deplie != l.Deplie) changees.push_back(numero);
  }
  if (changees.empty()) return;
  Xi::ModifierPlusieurs(table, changees, [&](void* tampon) {
    L& l = *static_cast<L*>(tampon);
    bool visible = l.Visible, deplie = l.Deplie;
    drapeaux(l, visible, deplie);
    l.Visible = visible;
    l.Deplie = deplie;
  });
}

}  // namespace

void AppliquerNiveau(std::uint32_t niveau) {
  FixerDrapeaux([niveau](const L& l, bool& visible, bool& deplie) {
    if (niveau == 0) {
      visible = l.Niveau == NiveauCourrier;
    } else {
      visible = l.Niveau <= niveau;
      deplie = l.Niveau < niveau;
    }
  });
}

std::uint32_t NombreVisibles() {
  if (!table) return 0;
  // The shown rows lead index 3: the first hidden one ends them.
  std::uint32_t n = 0;
  for (bool encore = Xi::Premier(table, IndexTri); encore && table->Visible;
       encore = Xi::Suivant(table, IndexTri))
    ++n;
  return n;
}

std::uint32_t NumeroDuRang(std::uint32_t niveau, std::uint32_t rang) {
  if (!table || rang == 0) return 0;
  // Painting reads rows by rank: the current record is kept.
  const std::uint32_t numero = Xi::NumeroAuRang(table, rang, IndexDuNiveau(niveau));
  if (numero == 0) return 0;
  return static_cast<const L*>(Xi::Article(table, numero))->Visible ? numero : 0;
}

std::uint32_t RangDuNumero(std::uint32_t niveau, std::uint32_t numero) {
  if (!table || !Xi::Vivant(table, numero)) return 0;
  const L& l = *static_cast<const L*>(Xi::Article(table, numero));
  if (!l.Visible) return 0;
  return Xi::RangDe(table, numero, IndexDuNiveau(niveau));
}

std::uint32_t NumeroDuCourrierEnvoye(std::uint32_t courrierEnvoye) {
  if (!table || courrierEnvoye == 0) return 0;
  for (bool encore = Xi::Premier(table, 0); encore; encore = Xi::Suivant(table, 0))
    if (table->NumeroCourrierEnvoye == courrierEnvoye) return Xi::NumeroCourant(table);
  return 0;
}

std::string TexteDeTri(const TLigneArchive& l, std::uint8_t genre, int colonne) {
  // The other kinds have no class column: their columns are the students'
  // from the second on, the guardians' first sorting by the addressee text.
  const int c = genre == CE::GenreEleve ? colonne : colonne + 1;
  std::string texte;
  switch (c) {
    case 1:
      texte = l.Classe.str();
      break;
    case 2:
      texte =
          genre == CE::GenreResponsable ? l.Destinataire.str() : l.Nom.str() + " " + l.Prenom.str();
      break;
    case 3:
      texte = FormatDateTime("yyyymmdd", l.Date);
      break;
    case 4:
      texte = l.LibelleModele.str();
      break;
    case 5:
      texte = IntToStr(l.Categorie);
      break;
    case 6:
      if (genre == CE::GenreEleve) texte = l.Destinataire.str();
      break;
    default:
      break;
  }
  if (texte.size() > 255) texte.resize(255);
  return texte;
}

void CalculerClesTri(std::uint8_t genre, int colonne1, int colonne2) {
  if (!table) return;
  // Both keys of a row in one write: each write sorts the row again in the
  // two indexes of the keys.
  for (std::uint32_t numero : Numeros()) {
    const L& l = Lue(numero);
    const std::string cle1 = colonne1 > 0 ? TexteDeTri(l, genre, colonne1) : l.CleTri1.str();
    const std::string cle2 = colonne2 > 0 ? TexteDeTri(l, genre, colonne2) : l.CleTri2.str();
    if (l.CleTri1.str() == cle1 && l.CleTri2.str() == cle2) continue;
    if (!Xi::AllerA(table, numero)) continue;
    table->CleTri1 = cle1;
    table->CleTri2 = cle2;
    Xi::Modifier(table);
  }
}

void CalculerCleTri(int cle, std::uint8_t genre, int colonne) {
  if (cle == 1)
    CalculerClesTri(genre, colonne, 0);
  else
    CalculerClesTri(genre, 0, colonne);
}

void BasculerGroupe(std::uint32_t numero) {
  if (!table || !Xi::AllerA(table, numero)) return;
  if (table->EstCourrier) return;
  table->Deplie = !table->Deplie;
  Xi::Modifier(table);
  const std::string classe = table->Classe.str();
  // The states of the class's groups, then its rows shown by them. An
  // addressee is told by surname and first name: two students of one
  // surname keep their own state.
  bool classeDepliee = true;
  std::map<std::pair<std::string, std::string>, bool> personnes;
  for (std::uint32_t n : Numeros()) {
    const L& l = Lue(n);
    if (l.Classe.str() != classe || l.EstCourrier) continue;
    if (l.Niveau == NiveauClasse)
      classeDepliee = l.Deplie;
    else
      personnes[{l.Nom.str(), l.Prenom.str()}] = l.Deplie;
  }
  FixerDrapeaux([&](const L& l, bool& visible, bool&) {
    if (l.Classe.str() != classe || l.Niveau == NiveauClasse) return;
    visible = classeDepliee;
    if (l.Niveau == NiveauCourrier) {
      const auto p = personnes.find({l.Nom.str(), l.Prenom.str()});
      visible = visible && (p == personnes.end() || p->second);
    }
  });
}

std::uint32_t SupprimerCourriers(const std::vector<std::uint32_t>& numeros) {
  if (!table) return 0;
  std::uint32_t n = 0;
  for (std::uint32_t numero : numeros) {
    if (!Xi::AllerA(table, numero) || !table->EstCourrier) continue;
    WinCourrier::SupprimerFichierCourrier(table->NomFichier.str());
    CE::SupprimerCourrierEnvoye(table->NumeroCourrierEnvoye, false);
    Xi::Supprimer(table);
    ++n;
  }
  return n;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

void Finaliser() { DetruireTableArchive(); }

}  // namespace zem::WinAffArchiveCourrier
