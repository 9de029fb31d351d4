/*
 * Turns the rows of the preparation display into print lines: a heading, the column titles, the
 * groups' titles and the services, their texts cut to fixed lengths. AjouterListe does this for a
 * given heading and set of rows; AjouterClasses calls it class by class, on rows rebuilt for each.
 * Page breaks are worked out from the count of lines already in the caller's TLignesPreparation,
 * so lines must be added in print order.
 */
#include "forecast/impressions/WinImpPreparationServiceClasse.h"

#include "forecast/ui/WinAffPreparationService.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinNiveau.h"

namespace zem::WinImpPreparationServiceClasse {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;

const Traduction::TTexte TextesImpPreparationServiceClasse[] = {
    {"FicImpPreparationServiceClasseServiceDeLaClasse", "Services de la classe"},
    {"FicImpPreparationServiceClasseServiceDuNiveau", "Services du niveau"},
    {"FicImpPreparationServiceClasseServicePourLesClassesSansNiveau", "Services des classes sans niveau"},
    {"FicImpPreparationServiceClasseAucunService", "Aucun service"},
};

const char* const Suite = " (Suite)";

// Takes three lines, the middle one blank; `aucun` puts the no-service line where the column
// titles would stand.
void Entete(const std::string& texte, bool suite, bool aucun, TLignesPreparation& lignes) {
  TLignePreparationImp t;
  t.Genre = 0;
  // The suffix goes on before the cut, so the 250 characters include it.
  t.Texte = Coupe(suite ? texte + Suite : texte, 250);
  lignes.Ajouter(std::move(t));
  lignes.Ajouter();
  TLignePreparationImp h;
  h.Genre = aucun ? 1 : 2;
  lignes.Ajouter(std::move(h));
}

TLignePreparationImp TitreGroupe(const std::string& texte) {
  TLignePreparationImp g;
  g.Genre = 3;
  g.LigneTitre = true;
  g.TitreGroupe = Coupe(texte, 250);
  return g;
}

}  // namespace

std::string EnteteClasse(std::uint32_t classe) {
  std::string t = Traduire("FicImpPreparationServiceClasseServiceDeLaClasse");
  t += " ";
  t += WinClasse::Unite().Existe(classe) ? WinClasse::Unite().Valeur(classe, &TClasse::Nom) : std::string();
  t += " : ";
  t += WinAffPreparationService::TexteMEFsClasse(classe);
  return t;
}

std::string EnteteSelection(const std::vector<std::uint32_t>& classes) {
  if (classes.empty() || !WinClasse::Unite().Existe(classes.front())) return {};
  const std::uint32_t c = classes.front();
  // A class with an empty name gives an empty heading rather than a label with no name after it.
  if (classes.size() == 1)
    return !WinClasse::Unite().Valeur(c, &TClasse::Nom).empty() ? EnteteClasse(c) : std::string();
  // Level 0 stands for no level, and a level whose label is empty ends up under the same heading.
  const std::uint32_t niveau = WinClasse::Unite().Valeur(c, &TClasse::Niveau);
  const std::string libelle = niveau ? WinNiveau::LibelleNiveau(niveau) : std::string();
  if (libelle.empty()) return Traduire("FicImpPreparationServiceClasseServicePourLesClassesSansNiveau");
  return Traduire("FicImpPreparationServiceClasseServiceDuNiveau") + " " + libelle;
}

void AjouterListe(const std::string& entete, const TInfosAffichagePreparationService& infos,
                  const TJeuxCouleurs& jeu, bool noirEtBlanc, TLignesPreparation& lignes) {
  const std::size_t R = infos.NombreLignes();
  Entete(entete, false, R == 0, lignes);
  if (R == 0) return;
  const auto L = static_cast<std::uint32_t>(lignes.LignesParPage());
  // Shades the deactivated fathers; the active ones take their colour from `jeu` in black and
  // white too.
  const TJeuxCouleurs ombre = noirEtBlanc ? XeConstantes::JeuCouleurs(1) : jeu;
  std::string groupe;
  bool groupeImprime = false;
  for (std::size_t i = 0; i < R; ++i) {
    const TLignePreparation& r = infos.Ligne(i);
    if (r.EnTete) {
      groupe = infos.TexteEnTete(i);
      groupeImprime = true;
      lignes.Ajouter(TitreGroupe(groupe));
    } else {
      TLignePreparationImp l;
      l.Genre = 3;
      l.Actif = r.Actif;
      if (r.EstPere) {
        l.AvecMarque = true;
        if (r.Actif) {
          // Columns count from 1 and Fonds from 0: an active father with sons fills columns 2 to
          // 10, that is Fonds[1] to Fonds[9], one without sons stops at column 7, Fonds[6].
          for (int c = 2; c <= (r.NombreDeFils > 0 ? 10 : 7); ++c) l.Fonds[static_cast<std::size_t>(c - 1)] = jeu.Couleurs[2];
        } else {
          for (int c = noirEtBlanc ? 1 : 2; c <= 10; ++c) l.Fonds[static_cast<std::size_t>(c - 1)] = ombre.Couleurs[1];
        }
        l.HeuresEleve = Coupe(infos.TexteDureeEleve(i), 20);
      } else {
        l.Italique = true;
      }
      l.Texte = Coupe(infos.TexteMatiere(i), 250);
      l.Modalite = Coupe(infos.TexteModalite(i), 10);
      // A zero duration leaves its cell empty instead of printing a zero.
      if (r.DureeClasse) l.HeuresClasseEntiere = Coupe(infos.TexteDureeClasse(i), 20);
      if (r.DureeReduite) l.HeuresReduites = Coupe(infos.TexteDureeReduite(i), 20);
      if (r.DureeDedoublee) l.HeuresDedoublees = Coupe(infos.TexteDureeDedoublee(i), 20);
      l.Ponderation = Coupe(infos.TextePonderation(i), 20);
      l.NombreCours = Coupe(infos.TexteNombreCours(i), 20);
      l.Durees = Coupe(infos.TexteDureesCours(i), 20);
      lignes.Ajouter(std::move(l));
    }
    // A page filled: the heading and titles again, the group carried over.
    if (L > 0 && lignes.Nombre() % L == 0 && i + 1 < R) {
      Entete(entete, true, false, lignes);
      // When the next row is itself a group's title, repeating the old group would leave a title
      // with nothing under it.
      if (!infos.Ligne(i + 1).EnTete) lignes.Ajouter(TitreGroupe(groupeImprime ? groupe + Suite : std::string(Suite)));
    }
  }
  lignes.Derniere().Derniere = true;
}

void AjouterClasses(const std::vector<std::uint32_t>& classes, const TJeuxCouleurs& jeu, bool noirEtBlanc,
                    TLignesPreparation& lignes) {
  for (const std::uint32_t c : classes) {
    // The rows of that class alone, its switched-off services too.
    TInfosAffichagePreparationService infos;
    infos.Reconstruire({c});
    AjouterListe(EnteteClasse(c), infos, jeu, noirEtBlanc, lignes);
    // Fills the page up so that the next class's heading falls on a first line.
    lignes.CompleterPage();
  }
}

void Initialiser() { Traduction::AjouterTextes(TextesImpPreparationServiceClasse); }

}  // namespace zem::WinImpPreparationServiceClasse
