/*
 * Writes and measures the texts under a timetable: totals, group legend and replacement key for a
 * teacher, teaching team and information for a class or a part. The two Hauteur functions work out
 * the room needed over several resources, and DessinerTextesSousGrille writes the texts for the
 * one being printed. Both ways go through LignesLegendeGroupes, which rebuilds the shared legend
 * entries from RessourceImprimee. Widths come from the font in force, so a function that lays out
 * text sets its size first and returns to TaillePolice when done.
 */
#include "print/framework/WinPrZemTextes.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrLSp.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"

namespace zem::WinPrZem {

namespace U = WinPrUtl;

namespace {

// The keys must match, letter for letter, those passed to Traduire below, uneven capitals
// included. InitialiserTextesSousGrille registers them.
const Traduction::TTexte TextesSousGrille[] = {
    {"WinPrZemDureeDesCours", "Durée des cours"},
    {"WinPrZemAHEE", "AHE"},
    {"WinPrZemAHEA", "Décharge"},
    {"WinPrZemHSA", "HSA"},
    {"WinprZEMPlagesDeRemplacement", "Plages de remplacement :"},
    // The replacement screen's own names of the priorities.
    {"FicAffRemplacementPriorite1", "Priorité 1"},
    {"FicAffRemplacementPriorite2", "Priorité 2"},
};

TZemPrinterCanvas& ToileTextes() { return ZemPrinter().GetCanvas(); }
TZemCanvasDestination& DestTextes() { return ZemCanvasDestination(); }
std::int32_t LargeurTexte(const std::string& t) { return DestTextes().TextWidth(t); }

// Group names are written in bold, so they are measured in bold; the font's former weight is put
// back afterwards.
std::int32_t LargeurGras(const std::string& t) {
  const bool gras = ToileTextes().Font.bold();
  ToileTextes().Font.setBold(true);
  const std::int32_t l = LargeurTexte(t);
  ToileTextes().Font.setBold(gras);
  return l;
}

// The teacher's HSA text, as the teachers' list computes it.
std::string TexteHSAProfesseur(std::uint32_t Professeur) {
  // The calculation is supplied from outside through Services; until one is set the text is empty.
  return U::Services.TexteHSAProfesseur ? U::Services.TexteHSAProfesseur(Professeur) : std::string();
}

std::string InfosProfesseur(std::uint32_t Professeur) {
  const TProfesseur* p = WinProfesseur::Unite().Vue().Si(Professeur);
  // An unknown number gives an empty text, which the callers treat as nothing to write.
  return p ? p->Infos.str() : std::string();
}
std::string InfosClasse(std::uint32_t Classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(Classe);
  return c ? c->Infos.str() : std::string();
}

// The component of a group as its legend writes it: two blanks, the
// class's name and the head count of the class or the part.
std::string TexteComposante(std::uint8_t Genre, std::uint32_t Numero) {
  std::string nom;
  std::uint32_t classe = Numero;
  // For any kind but a class, Numero is a part, and the name comes from the class it belongs to.
  // The head count below still uses Numero itself, so a part of 12 in class 3A reads "  3A[12]".
  if (Genre != U::GenreClasse)
    if (const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(Numero)) classe = p->Classe;
  if (const TClasse* c = WinClasse::Unite().Vue().Si(classe)) nom = c->Nom.str();
  const std::uint32_t effectif =
      WinEffectif::EffectifRessource(static_cast<TGenreRessource>(Genre), Numero);
  return "  " + nom + "[" + std::to_string(effectif) + "]";
}

// The groups of the teacher's placed courses, each once, by number.
std::set<std::uint32_t> GroupesDuProfesseur(std::uint32_t Professeur) {
  // The walk only notes the course numbers; courses and their links are read once it is over, so
  // those reads cannot disturb it.
  std::vector<std::uint32_t> cours;
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      U::GenreProfesseur, Professeur, WinCours::Enseignement,
      [&](void*) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
  // A set, so a group met in several courses is kept once, and the legend runs in ascending group
  // number.
  std::set<std::uint32_t> groupes;
  namespace R = WinRelationCoursRessource;
  for (std::uint32_t n : cours) {
    TCours c{};
    // Courses that cannot be read or are not placed bring no group.
    if (!WinCours::Unite().CopierArticle(n, &c) || !WinCours::EstPlace(c.Etat)) continue;
    for (std::uint32_t lien : R::RelationsDuCours(n, U::GenreGroupe)) {
      TRelationCoursRessource r{};
      if (R::Unite().CopierArticle(lien, &r) && r.Ressource != 0) groupes.insert(r.Ressource);
    }
  }
  return groupes;
}

bool LegendeRemplacementPrise() {
  // The key needs at least one priority to show; its title is not printed alone.
  return Valeurs.LegendeRemplacement && (Valeurs.Priorite1 || Valeurs.Priorite2);
}

// The line of the reduced font, and of the two-thirds size.
std::int32_t LigneReduite() { return TailleReduite() * 6 / 5; }

// Filled by LignesLegendeGroupes and read by ColonnesLegendeGroupes and EcrireLegendeGroupes. It
// holds the entries of the last resource asked for.
std::vector<TEntreeLegende> EntreesDuTampon;

}  // namespace

std::int32_t TailleReduite() {
  const std::int32_t depart = TamponEmploiDuTemps ? TamponEmploiDuTemps->TailleDepart : 0;
  // Two thirds of the print size when the timetable's starting size is under 15, or when there is
  // no buffer, else half. A TaillePolice of 90 gives 60 or 45.
  return depart < 15 ? U::TaillePolice * 2 / 3 : U::TaillePolice / 2;
}
std::int32_t TailleDeuxTiers() { return U::TaillePolice * 2 / 3; }

std::string TexteTotaux() {
  // Only a teacher has totals; an empty result makes EcrireTotaux write nothing.
  if (U::GenreImprime != U::GenreProfesseur || U::RessourceImprimee <= 0) return {};
  const auto prof = static_cast<std::uint32_t>(U::RessourceImprimee);
  std::vector<std::string> parties;
  if (!Valeurs.SansDuree)
    parties.push_back(Traduction::Traduire("WinPrZemDureeDesCours") + " : " +
                      WinTauxOccupation::TexteOccupation(TGenreRessource::Professeur, prof));
  if (!Valeurs.SansAHE) {
    // The two texts below read the current teacher, so the table is moved to this one and its
    // position given back at the end of the block.
    TGardePosition garde(WinProfesseur::Unite());
    WinProfesseur::Unite().AllerA(prof);
    parties.push_back(Traduction::Traduire("WinPrZemAHEE") + " : " +
                      WinProfesseur::TexteAHEProfesseurCourant() + ";  " +
                      Traduction::Traduire("WinPrZemAHEA") + " : " +
                      WinProfesseur::TexteDechargeProfesseurCourant());
  }
  if (!Valeurs.SansHSA)
    parties.push_back(Traduction::Traduire("WinPrZemHSA") + " : " + TexteHSAProfesseur(prof));
  std::string ligne;
  // Parts are joined by ";  " and the line closed by a full stop; with every part switched off it
  // stays empty, without the stop.
  for (const std::string& p : parties) ligne += (ligne.empty() ? "" : ";  ") + p;
  return ligne.empty() ? ligne : ligne + ".";
}

void EcrireTotaux() {
  if (!Valeurs.LigneTotaux) return;
  const std::string texte = TexteTotaux();
  if (texte.empty()) return;
  std::int32_t taille = U::TaillePolice;
  // The size must be in force before the first width is taken. It then goes down by 1 until the
  // line is strictly narrower than the grid, or reaches 1.
  U::DefinirHauteurPolice(taille);
  while (taille > 1 && LargeurTexte(texte) >= U::XDroite - U::XGrille) U::DefinirHauteurPolice(--taille);
  // A third of the line height separates the totals from the grid, measured at the size finally
  // chosen.
  U::EcrireTexte(U::XGrille, U::YBas + DestTextes().TextHeight(texte) / 3, texte);
  U::DefinirHauteurPolice(U::TaillePolice);
}

std::vector<TEntreeLegende> EntreesLegende(std::uint32_t Professeur, std::int32_t LargeurLigne) {
  std::vector<TEntreeLegende> entrees;
  for (std::uint32_t groupe : GroupesDuProfesseur(Professeur)) {
    TEntreeLegende e;
    e.Groupe = groupe;
    if (const TGroupe* g = WinGroupe::Unite().Vue().Si(groupe)) e.Nom = g->Nom.str();
    e.Nom += " :";
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        groupe, [&](std::uint8_t genre, std::uint32_t numero) {
          // The first line takes the component if it stays narrower than LargeurLigne and under
          // 256 bytes; otherwise it goes to the second, which is limited by length alone. One that
          // would bring the second to 256 bytes is left out.
          const std::string t = TexteComposante(genre, numero);
          // A later, shorter component may still join the first line.
          if (LargeurTexte(e.Ligne1) + LargeurTexte(t) < LargeurLigne && e.Ligne1.size() + t.size() < 256)
            e.Ligne1 += t;
          else if (e.Ligne2.size() + t.size() < 256)
            e.Ligne2 += t;
          return false;
        });
    entrees.push_back(e);
  }
  return entrees;
}

std::int32_t ColonnesLegendeGroupes() {
  const std::int32_t W = U::LargeurEmploiDuTemps;
  std::int32_t plusLarge = 0;
  for (const TEntreeLegende& e : EntreesDuTampon)
    plusLarge = std::max(plusLarge, LargeurGras(e.Nom) + LargeurTexte(e.Ligne1));
  // As many columns as the widest entry allows: a width of 1000 and a widest entry of 300 give 3.
  // No entries, or one wider than the timetable, give 1, which also avoids dividing by zero.
  const std::int32_t colonnes = plusLarge == 0 || plusLarge > W ? 1 : W / plusLarge;
  return std::max(colonnes, 1);
}

std::int32_t LignesLegendeGroupes(std::uint8_t Genre) {
  // Emptied before the kind is tested, so nothing from an earlier teacher remains when the
  // function returns 0.
  EntreesDuTampon.clear();
  if (TamponEmploiDuTemps) TamponEmploiDuTemps->Groupes.clear();
  if (Genre != U::GenreProfesseur || U::RessourceImprimee <= 0) return 0;
  EntreesDuTampon =
      EntreesLegende(static_cast<std::uint32_t>(U::RessourceImprimee), U::LargeurEmploiDuTemps);
  // Reads the entries just stored above, so it has to follow the assignment.
  const std::int32_t colonnes = ColonnesLegendeGroupes();
  if (TamponEmploiDuTemps) {
    for (const TEntreeLegende& e : EntreesDuTampon) TamponEmploiDuTemps->Groupes.push_back(e.Groupe);
    TamponEmploiDuTemps->ColonnesLegende = colonnes;
  }
  const auto n = static_cast<std::int32_t>(EntreesDuTampon.size());
  // Division rounded up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
  return (n + colonnes - 1) / colonnes;
}

void EcrireLegendeGroupes(std::uint8_t Genre, std::uint32_t Ressource, std::int32_t Y,
                          std::int32_t HauteurLigne) {
  if (Genre != U::GenreProfesseur) return;
  const std::int32_t taille = TailleDeuxTiers();
  U::DefinirHauteurPolice(taille);
  std::int32_t y = Y;
  // Called after the font is set, since it measures texts, and even when the legend is switched
  // off. It rebuilds the entries from RessourceImprimee, while Ressource serves for the
  // information text.
  const std::int32_t lignes = LignesLegendeGroupes(Genre);
  const bool legende = !Valeurs.SansCompoDesGroupes && !Contenus.SansClasses && lignes > 0;
  if (legende) {
    const std::int32_t colonnes = ColonnesLegendeGroupes();
    const std::int32_t largeurColonne = U::LargeurEmploiDuTemps / colonnes;
    std::int32_t colonne = 0;
    for (const TEntreeLegende& e : EntreesDuTampon) {
      const std::int32_t x = largeurColonne * colonne + U::XLibelles;
      ToileTextes().Font.setBold(true);
      U::EcrireTexte(x, y, e.Nom);
      const std::int32_t apres = LargeurTexte(e.Nom);
      ToileTextes().Font.setBold(false);
      if (!e.Ligne1.empty()) U::EcrireTexte(x + apres, y, e.Ligne1);
      if (!e.Ligne2.empty()) U::EcrireTexte(x, y + HauteurLigne, e.Ligne2);
      // An entry with a second line ends its row, as that line starts under the name and may run
      // across the other columns. With 3 columns, if the second entry has one, the third starts
      // two lines lower in the first column.
      if (!e.Ligne2.empty()) {
        y += 2 * HauteurLigne;
        colonne = 0;
      } else if (++colonne >= colonnes) {
        y += HauteurLigne;
        colonne = 0;
      }
    }
    // Closes a row left partly filled, so the next text does not overwrite it.
    if (colonne > 0) y += HauteurLigne;
  }
  // Brings the two-thirds size back near the full one: 90 gives 60, then 90; 100 gives 66, then
  // 99.
  const std::int32_t grande = taille * 3 / 2;
  const std::string infos = InfosProfesseur(Ressource);
  if (Valeurs.Infos && !infos.empty()) {
    U::DefinirHauteurPolice(grande);
    U::EcrireTexte(U::XLibelles, y, infos);
    y += DestTextes().TextHeight(infos);
  }
  if (LegendeRemplacementPrise()) {
    U::DefinirHauteurPolice(grande);
    const std::string titre = Traduction::Traduire("WinprZEMPlagesDeRemplacement");
    U::EcrireTexte(U::XLibelles, y, titre);
    std::int32_t x = U::XLibelles + LargeurTexte(titre);
    const std::int32_t cote = DestTextes().TextHeight("W") * 4 / 5;
    // Draws one coloured square and its name, with the width of an "X" on each side of the square.
    // It moves x along by reference, so the second priority follows the first on the same line.
    const auto carre = [&](std::uint32_t couleur, const std::string& cle) {
      x += LargeurTexte("X");
      ToileTextes().BrushColor = couleur;
      ToileTextes().BrushClear = false;
      DestTextes().FillRect(U::RectanglePage(x, y, x + cote, y + cote));
      // Set back before the name is written, so that the name does not get the square's colour as
      // its ground.
      ToileTextes().BrushClear = true;
      x += cote + LargeurTexte("X");
      const std::string t = Traduction::Traduire(cle);
      U::EcrireTexte(x, y, t);
      x += LargeurTexte(t);
    };
    if (Valeurs.Priorite1) carre(CouleurPriorite1, "FicAffRemplacementPriorite1");
    if (Valeurs.Priorite2) carre(CouleurPriorite2, "FicAffRemplacementPriorite2");
  }
  U::DefinirHauteurPolice(U::TaillePolice);
}

std::int32_t HauteurListeEquipe(const std::vector<std::uint32_t>& Ressources) {
  if (U::GenreImprime != U::GenreClasse && U::GenreImprime != U::GenrePartie) return 0;
  if (Valeurs.SansClassePedaProf) return 0;
  // The list is made for RessourceImprimee, so each resource is put there in turn and the real one
  // restored after the loop.
  const std::int32_t avant = U::RessourceImprimee;
  U::DefinirHauteurPolice(TailleReduite());
  std::int32_t hauteur = 0;
  for (std::uint32_t r : Ressources) {
    U::RessourceImprimee = static_cast<std::int32_t>(r);
    // Starting from 0, the bottom returned is the height of the list itself.
    const std::int32_t bas =
        WinPrLSp::ImprimerListeEquipe(U::GenreImprime, 10, 0, 0, !Valeurs.SansClassePeda, false,
                                      LigneReduite(), U::LargeurEmploiDuTemps);
    // The tallest list decides, so one reserved room suits all the resources given. Each list is
    // destroyed before the next is made.
    hauteur = std::max(hauteur, bas);
    WinPrLSp::DetruireListeEquipe();
  }
  U::RessourceImprimee = avant;
  U::DefinirHauteurPolice(U::TaillePolice);
  return hauteur;
}

std::int32_t HauteurLegendeGroupes(const std::vector<std::uint32_t>& Ressources) {
  if (U::GenreImprime != U::GenreProfesseur || Valeurs.SansCompoDesGroupes) return 0;
  const std::int32_t avant = U::RessourceImprimee;
  // The same line step DessinerTextesSousGrille passes to EcrireLegendeGroupes; the two must
  // change together, or the room reserved no longer matches what is written.
  const std::int32_t ligne = TailleDeuxTiers() * 10 / 9;
  U::DefinirHauteurPolice(TailleDeuxTiers());
  std::int32_t hauteur = 0;
  for (std::uint32_t r : Ressources) {
    U::RessourceImprimee = static_cast<std::int32_t>(r);
    std::int32_t n = LignesLegendeGroupes(U::GenreProfesseur);
    // Two lines with an information text, one without, then one for the replacement key. With
    // TaillePolice 90 the step is 60 * 10 / 9 = 66, so 3 legend rows, information and key take 6 *
    // 66 = 396.
    n += Valeurs.Infos && !InfosProfesseur(r).empty() ? 2 : 1;
    if (LegendeRemplacementPrise()) ++n;
    hauteur = std::max(hauteur, n * ligne);
  }
  U::RessourceImprimee = avant;
  U::DefinirHauteurPolice(U::TaillePolice);
  return hauteur;
}

void DessinerTextesSousGrille() {
  switch (U::GenreImprime) {
    case U::GenreProfesseur: {
      EcrireTotaux();
      // The room for the totals depends on the option alone, not on whether a text was written.
      // With TaillePolice 90 the legend starts 120 + 90 = 210 under the grid, or 90 without
      // totals.
      const std::int32_t y =
          U::YBas + (Valeurs.LigneTotaux ? 2 * TailleDeuxTiers() : 0) + U::TaillePolice;
      EcrireLegendeGroupes(U::GenreProfesseur, static_cast<std::uint32_t>(U::RessourceImprimee), y,
                           TailleDeuxTiers() * 10 / 9);
      break;
    }
    case U::GenreClasse:
    case U::GenrePartie: {
      if (!Valeurs.SansClassePedaProf) {
        U::DefinirHauteurPolice(TailleReduite());
        const std::int32_t y = U::YBas + LigneReduite();
        // A team list that would leave 100 or less of the initial zone is replaced by dots: in a
        // zone of 800, a height of 700 gives dots and 699 the list.
        if (Valeurs.HauteurEquipe + 100 >= U::HauteurZoneInitiale) {
          U::EcrireTexte(U::XGrille, y, "...");
        } else {
          const bool parMatiere = !Valeurs.SansClassePeda;
          // Called twice with the same layout, first with the flag false, as HauteurListeEquipe
          // does to measure, then with true.
          WinPrLSp::ImprimerListeEquipe(U::GenreImprime, 10, y, U::XGrille, parMatiere, false,
                                        LigneReduite(), U::LargeurEmploiDuTemps);
          WinPrLSp::ImprimerListeEquipe(U::GenreImprime, 10, y, U::XGrille, parMatiere, true,
                                        LigneReduite(), U::LargeurEmploiDuTemps);
        }
        U::DefinirHauteurPolice(U::TaillePolice);
      }
      // Only a class has this text; a part shares the branch for its team list but gets an empty
      // string here.
      const std::string infos =
          U::GenreImprime == U::GenreClasse && Valeurs.Infos && U::RessourceImprimee > 0
              ? InfosClasse(static_cast<std::uint32_t>(U::RessourceImprimee))
              : std::string();
      if (!infos.empty()) {
        // The text goes below the team list, or directly under the grid when that list is switched
        // off.
        const std::int32_t equipe = Valeurs.SansClassePedaProf ? 0 : Valeurs.HauteurEquipe;
        U::EcrireTexte(10, U::YBas + equipe + U::TaillePolice * 6 / 5, infos);
      }
      break;
    }
    default: break;
  }
}

void InitialiserTextesSousGrille() {
  // Has to run before the texts above are asked for by key; it also drops legend entries left by
  // an earlier print.
  Traduction::AjouterTextes(TextesSousGrille);
  EntreesDuTampon.clear();
}

}  // namespace zem::WinPrZem
