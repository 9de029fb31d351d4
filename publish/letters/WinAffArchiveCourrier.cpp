#include "publish/letters/WinAffArchiveCourrier.h"

#include <string>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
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
  Xi::DefinirIndex(table, IndexGroupes, 6, false);
  Segment(IndexGroupes, 1, &table->Visible, 1, ComparaisonBooleensInverses);
  Segment(IndexGroupes, 2, &table->Classe, 17, ComparaisonString);
  Segment(IndexGroupes, 3, &table->Nom, 256, ComparaisonString);
  Segment(IndexGroupes, 4, &table->Prenom, 256, ComparaisonString);
  Segment(IndexGroupes, 5, &table->EstCourrier, 1, ComparaisonBooleens);
  Segment(IndexGroupes, 6, &table->LibelleModele, 41, ComparaisonString);
  Xi::DefinirIndex(table, IndexGroupe, 3, false);
  Segment(IndexGroupe, 1, &table->Classe, 17, ComparaisonString);
  Segment(IndexGroupe, 2, &table->Nom, 256, ComparaisonString);
  Segment(IndexGroupe, 3, &table->LibelleModele, 41, ComparaisonString);
  Xi::DefinirIndex(table, IndexTri, 3, false);
  Segment(IndexTri, 1, &table->Visible, 1, ComparaisonBooleensInverses);
  Segment(IndexTri, 2, &table->CleTri1, 256, ComparaisonString);
  Segment(IndexTri, 3, &table->CleTri2, 256, ComparaisonString);
  Xi::DefinirIndex(table, IndexTousTries, 2, false);
  Segment(IndexTousTries, 1, &table->CleTri1, 256, ComparaisonString);
  Segment(IndexTousTries, 2, &table->CleTri2, 256, ComparaisonString);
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

void Initialiser() { Traduction::AjouterTextes(Textes); }

void Finaliser() { DetruireTableArchive(); }

}  // namespace zem::WinAffArchiveCourrier
