/*
 * Ties the subjects, teachers, classes, groups and courses of the base to the records imported
 * from GEP, and unties them. The functions work mostly on the tables' current records: a choice is
 * asked through a hook, the chosen imported record is made current, the link is written or
 * removed, then the list concerned is redrawn. An imported record's processed mark is set when a
 * link to it is made and cleared once nothing in the base holds it, so removal comes before the
 * count that decides. Since walks and searches move the shared current records, positions are
 * guarded or taken again before a write. Initialiser must run before other units can reach these
 * rules through their hooks, and Finaliser takes those hooks back.
 */
#include "exchange/gep/screens/WinGEP.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "features/services/WinServi.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/courses/WinEdite.h"
#include "ui/courses/WinGroup.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinResso.h"
#include "ui/lists/WinTri.h"

namespace zem::WinGEP {

namespace {

using namespace VclDialogue;
using namespace Traces;

// Many of these are fragments joined around names, so their quotes and spaces count: "de '" + name
// + "' avec '" + GEP name + "' ?" makes one question. A text formatted by TraduireFormat must keep
// its placeholder, %s for the name of the source and %d for the number of failures.
const Traduction::TTexte Textes[] = {
    {"WinGEPAucuneMatiereGEPSansEquivalentZEM",
     "Toutes les matières de %s ont déjà une matière équivalente dans la base."},
    {"WinGEPMatiereExisteDeja",
     "Une matière de ce nom ou de ce code existe déjà : la matière n'a pas été modifiée."},
    {"WinGEPSupprimerCorrespondance", "Voulez-vous supprimer la correspondance de ce groupe ?"},
    {"WinGEPAucunGroupeImporte", "Aucun groupe n'a été importé de"},
    {"WinGEPAucunbGoupe", "Aucun groupe de"},
    {"WinGEPNEstConstitue", " n'est constitué des mêmes classes et parties de classe que ce groupe."},
    {"WinGEPAffectationImpossible", "Mise en correspondance impossible :"},
    {"WinGEPNombreComposantesDifferent",
     "le groupe et le groupe importé n'ont pas le même nombre de composantes."},
    {"WinGepGroupeZEMAPourNom", "Le groupe '"},
    {"WinGepEstDejaEnCorrespondance", "est déjà en correspondance avec le groupe importé '"},
    {"WinGepVoulezVousFusionner", "Voulez-vous fusionner les groupes '"},
    {"WinGepEt", "' et '"},
    {"WinGEPEnUnSeulGroupe", "' en un seul groupe ?"},
    {"WinGepConfirmezVousLaMiseEnCorrespondance", "Confirmez-vous la mise en correspondance"},
    {"WinGEPDeGuillemet", "de '"},
    {"WinGEPAvec", "' avec '"},
    {"WinGEPLaMiseEnCorrespondanceDe", "La mise en correspondance de '"},
    {"WinGEPEstImpossible", "' est impossible."},
    {"WinGEPCarZemIncompatibles",
     "Les cours de ce groupe ne peuvent pas être suivis par les groupes déjà en correspondance."},
    {"WinGEPConfirmerCorrespondance2Groupes",
     "Confirmez-vous la mise en correspondance de ces deux groupes ?"},
    {"WinGEPDejaUnGroupeNomme", "Il existe déjà un groupe nommé"},
    {"WinGEPLeGroupe", "Le groupe"},
    {"WinGEPSAppelleraDesormais", "s'appellera désormais"},
    {"WinGEPGardeSonNom", "garde son nom : aucun nom libre n'a pu lui être donné."},
    {"WinGEPNgroupesCorrespondanceImpossible",
     "%d groupe(s) n'ont pas pu être mis en correspondance : leurs classes et parties de classe "
     "ne sont pas celles du groupe importé de même nom."},
    {"WinGepMessageAffectationEleve",
     "Certains élèves n'ont pas pu être affectés aux parties de classe de leur groupe."},
};

// The kinds as bytes, the form in which the walks over relations and the creation of student links
// take them.
constexpr std::uint8_t GenreProfesseur = static_cast<std::uint8_t>(TGenreRessource::Professeur);
constexpr std::uint8_t GenreGroupe = static_cast<std::uint8_t>(TGenreRessource::Groupe);
constexpr std::uint8_t GenreClasse = static_cast<std::uint8_t>(TGenreRessource::Classe);
constexpr std::uint8_t GenrePartie = static_cast<std::uint8_t>(TGenreRessource::PartieDeClasse);

// The processed mark of an imported record, written only when it changes.
template <class R>
void Marquer(TTableDe<R>& table, std::uint8_t champ, std::uint32_t numero, bool traite) {
  // A number of 0, a table without handle or a missing record is passed over silently, so callers
  // may hand over whatever a link held without testing it first.
  if (numero == 0 || !table.Handle() || !table.Existe(numero)) return;
  if (table.Valeur(numero, &R::Traite) == traite) return;
  // The old value is read through the member Traite while the write goes by field number: a caller
  // must pass the number of that same field, or the comparison above would guard the wrong one.
  table.Modifier(numero, champ, traite);
}

// This wrapper and the four after it pair a table with its own field number, which keeps the two
// from being mismatched at the places where marks change.
void MarquerService(std::uint32_t service, bool traite) {
  Marquer(WinServiceGEP::Unite(), WinServiceGEP::ChampTraite, service, traite);
}
void MarquerMatiereGEP(std::uint32_t matiere, bool traite) {
  Marquer(WinMatiereGEP::Unite(), WinMatiereGEP::ChampTraite, matiere, traite);
}
void MarquerProfesseurGEP(std::uint32_t professeur, bool traite) {
  Marquer(WinProfesseurGEP::Unite(), WinProfesseurGEP::ChampTraite, professeur, traite);
}
void MarquerDivisionGEP(std::uint32_t division, bool traite) {
  Marquer(WinDivisionGEP::Unite(), WinDivisionGEP::ChampTraite, division, traite);
}
void MarquerGroupeGEP(std::uint32_t groupe, bool traite) {
  Marquer(WinGroupeGEP::Unite(), WinGroupeGEP::ChampTraite, groupe, traite);
}

// Whether a record of the base still stands for the imported record.
bool ServiceImplemente(std::uint32_t service) {
  // The callback's assignment is also its result: true stops the walk at the first course found,
  // as one is enough to keep the service processed.
  bool trouve = false;
  WinRelationCoursServiceGEP::ParcourirCoursDeServiceGEP(service, [&] { return trouve = true; });
  return trouve;
}
// A division can be held by a class or by a part of a class, so both tables are asked. Callers
// write 0 in the record they release before asking, otherwise that record would count as a holder
// and the mark would stay.
bool DivisionTenue(std::uint32_t division) {
  if (WinClasse::ParcourirClassesDeLaDivisionGEP(division, [] { return true; })) return true;
  return WinPartieDeClasse::ParcourirPartiesDeLaDivisionGEP(division, [] { return true; });
}
// The walk returns true when its callback stopped it, so a callback that answers true at once
// turns it into a test of existence.
bool GroupeGEPTenu(std::uint32_t groupeGEP) {
  return WinGroupe::ParcourirGroupesDuGroupeGEP(groupeGEP, [] { return true; });
}

// The list of a kind sorted again when the column it is sorted by shows
// the link just made or undone (the subjects always, their order reading
// their GEP subject), then the current display's form refreshed: the list
// that offered the choice draws its own rows again, in their new order
// only when it is sorted by the link.
void RafraichirListeDuGenre(TChoixGEP genre) {
  // A reference to the shared sort state, not a copy: the flag raised below for the subjects must
  // be seen by the sort itself.
  WinTri::TEtatTri& e = WinTri::Etat();
  // Brings the variant into 0 to 2 before it indexes the table of sort columns: 2 stays 2, while 3
  // or more reads entry 0. The sort functions still receive the variant as it is.
  const auto variante = [](std::uint8_t v) { return static_cast<std::size_t>(v > 2 ? 0 : v); };
  switch (genre) {
    case TChoixGEP::Matiere:
    case TChoixGEP::MatiereSansEquivalent:
      e.MatieresATrier = true;
      WinTri::TrierMatieres(false);
      break;
    case TChoixGEP::Professeur: {
      // A teacher's link shows in two columns, surname and first name, so sorting by either one
      // makes the present order stale. With another sort column the order cannot have changed and
      // the sort is spared.
      const std::uint8_t c = e.Reglages.Professeurs[variante(e.VarianteProfesseurs)];
      if (c == WinColon::IndiceColonneProfesseur("ColProfNomProfesseurGEP") ||
          c == WinColon::IndiceColonneProfesseur("ColProfPrenomProfesseurGEP")) {
        WinTri::TrierProfesseurs(e.VarianteProfesseurs, false, false);
      }
      break;
    }
    case TChoixGEP::Classe:
      if (e.Reglages.Classes[variante(e.VarianteClasses)] ==
          WinColon::IndiceColonneClasse("ColClasseNomDivisionGEP")) {
        WinTri::TrierClasses(e.VarianteClasses, false, false);
      }
      break;
    case TChoixGEP::Groupe:
      if (e.Reglages.Groupes[variante(e.VarianteGroupes)] ==
          WinColon::IndiceColonneGroupe("ColGroupeNomGroupeGEP")) {
        WinTri::TrierGroupes(e.VarianteGroupes, false, false);
      }
      break;
  }
  // Reached whatever the kind, even when no sort was needed: the cells showing the link have
  // changed although the rows may not have moved.
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

void Rafraichir(TChoixGEP genre) {
  // A hook that is set takes the place of the default refresh entirely; the two are not combined.
  if (Services.RafraichirListe)
    Services.RafraichirListe(genre);
  else
    RafraichirListeDuGenre(genre);
}

// A subject added or replaced from a GEP subject shown alone selected in
// the subjects list, in its sorted place.
void SelectionnerMatiereDansLaListe(std::uint32_t matiere, bool ajoutee) {
  // The hook is told whether the subject was added or replaced. The default path is given the
  // subject alone.
  if (Services.SelectionnerMatiere) {
    Services.SelectionnerMatiere(matiere, ajoutee);
    return;
  }
  WinAffMatiere::ApresModificationMatiere(matiere);
}

// The group holding the GEP group already merged with the current one by
// the identification of groups (its checks, question and messages), the
// group kept then alone selected in the groups list.
void FusionnerGroupes(std::uint32_t groupe, std::uint32_t autre) {
  if (Services.IdentifierGroupes) {
    Services.IdentifierGroupes(groupe, autre);
    return;
  }
  std::uint32_t garde = groupe, fusionne = autre;
  WinGroup::IdentifierGroupesAvecConfirmation(garde, fusionne, WinDomaine::AnneeComplete);
  // The merge may be refused or may remove a record, so the group is looked up again before it is
  // selected; a group that no longer exists is not selected.
  if (WinGroupe::Unite().Existe(garde)) WinResso::SelectionnerRessource(GenreGroupe, garde);
}

// Two answers must be told apart. False means no choice was made, or no hook is set, and nothing
// may change. True with choix at 0 means that no imported record is wanted, which most callers
// take as a removal. The number is reset first so that an old value cannot pass for a choice.
bool Choisir(TChoixGEP genre, std::uint32_t etablissement, std::uint32_t& choix) {
  choix = 0;
  return Services.ChoisirRessourceGEP && Services.ChoisirRessourceGEP(genre, etablissement, choix);
}

// Every course of a resource (all weeks) loses its links to the services.
void SupprimerCorrespondanceCoursDeRessource(std::uint8_t genre, std::uint32_t numero) {
  // The courses are listed before any link goes: the walk moves the current course, and the
  // removal works on that same current course, so doing both at once would disturb the walk.
  std::vector<std::uint32_t> cours;
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      genre, numero, 0,
      [&](void*) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, true, true, true, WinDomaine::AnneeComplete);
  TGardePosition garde(WinCours::Unite());
  // A course that can no longer be reached is skipped; without this test the removal would strike
  // whichever course was current.
  for (const std::uint32_t c : cours)
    if (WinCours::AllerAuCours(c)) SupprimerCorrespondanceCours();
}

// A group other than `protege` holds the class or part.
bool TenuParUnAutreGroupe(std::uint8_t genre, std::uint32_t numero, std::uint32_t protege) {
  // With protege at 0 the check is off and other holders are ignored. Otherwise, for a part held
  // by groups 5 and 8 with 5 protected, the walk stops at 8 and gives true; if 5 is its sole
  // holder, it gives false.
  if (protege == 0) return false;
  return WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(
      genre, numero, [&] { return WinGroupe::Unite().NumeroCourant() != protege; });
}

// The long label stands in when the short one is empty; both can be empty, which the search for an
// equivalent tests for.
std::string LibelleMatiereGEP(const TMatiereGEP& m) {
  return m.Libelle.size() ? m.Libelle.str() : m.LibelleLong.str();
}

}  // namespace

// Code first, then label: a match on either is enough. Empty values are not searched, so a GEP
// subject with neither counts as having no equivalent. The searches move the current subject,
// hence the guard.
bool MatiereGEPAvecEquivalent(const TMatiereGEP& m) {
  TGardePosition garde(WinMatiere::Unite());
  if (m.Code.size() && WinMatiere::AllerALaMatiereDeCode(m.Code.vue())) return true;
  const std::string libelle = LibelleMatiereGEP(m);
  return !libelle.empty() && WinMatiere::AllerALaMatiereDeLibelle(libelle);
}

// ---- Removal of links

void SupprimerCorrespondanceCours() {
  TTableDe<TRelationCoursServiceGEP>& liens = WinRelationCoursServiceGEP::Unite();
  TTableDe<TCours>& cours = WinCours::Unite();
  // Works on the current course and needs both tables open; with no current course there is
  // nothing to undo.
  if (!liens.Handle() || !cours.Handle() || cours.NumeroCourant() == 0) return;
  // A course whose StatutCours is 1 keeps its links, whichever caller asked for the removal.
  if (cours.Tampon()->StatutCours == 1) return;
  const std::uint32_t numero = cours.NumeroCourant();
  // The links are gathered by key before the first deletion, so that removing records cannot upset
  // the search. The first function fills the key, the second recognises the records that belong to
  // this course.
  const std::vector<std::uint32_t> numeros = liens.NumerosDeLaCle(
      WinRelationCoursServiceGEP::IndexCours, [&](TRelationCoursServiceGEP& r) { r.Cours = numero; },
      [&](const TRelationCoursServiceGEP& r) { return r.Cours == numero; });
  if (numeros.empty()) return;
  TGardePosition gardeLiens(liens);
  TGardePosition gardeServices(WinServiceGEP::Unite());
  for (const std::uint32_t lien : numeros) {
    // Read before the deletion, since the link is the place where the service's number is found.
    const std::uint32_t service = liens.Valeur(lien, &TRelationCoursServiceGEP::ServiceGEP);
    // The link's deletion takes with it the group name it gave the course's
    // only teacher.
    if (!liens.AllerA(lien) || !liens.SupprimerCourant(true)) continue;
    // The link is many to many: the service stays processed while another
    // course implements it.
    if (!ServiceImplemente(service)) MarquerService(service, false);
  }
}

// Works on the current subject and on its link in one establishment; its links in other
// establishments stay. Without such a link nothing is touched, not even the modalities of the
// courses.
void SupprimerCorrespondanceMatiere(std::uint32_t etablissement) {
  TTableDe<TMatiere>& matieres = WinMatiere::Unite();
  const std::uint32_t matiere = matieres.NumeroCourant();
  if (matiere == 0) return;
  TGardePosition garde(WinRelationMatiereMatiereGEP::Unite());
  if (!WinRelationMatiereMatiereGEP::AllerALaRelationDeMatiereEtEtablissement(matiere, etablissement))
    return;
  // Kept before the relation goes: the number is needed afterwards to decide about the mark.
  const std::uint32_t matiereGEP = WinRelationMatiereMatiereGEP::Unite().Tampon()->MatiereGEP;
  if (!WinRelationMatiereMatiereGEP::SupprimerRelationMatiereMatiereGEPCourante(true)) return;
  // Must follow the deletion. The update then finds no GEP subject for this subject and brings the
  // election modality of its courses back to 0; run earlier, it would still compute from the old
  // link.
  MettreAJourModaliteCoursDeMatiere(etablissement);
  // Several subjects may share a GEP subject. With two linked, removing one leaves a count of 1
  // and the mark stays; removing the second gives 0 and clears it.
  if (WinRelationMatiereMatiereGEP::NombreDeMatieresDeMatiereGEP(matiereGEP) == 0)
    MarquerMatiereGEP(matiereGEP, false);
}

// Same order as for a subject: the GEP teacher's number is read, the relation deleted, the
// remaining links counted. A deletion that fails leaves the mark alone. The courses hold nothing
// derived from this link, so no update follows.
void SupprimerCorrespondanceProfesseur(std::uint32_t etablissement) {
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  if (professeur == 0) return;
  TGardePosition garde(WinRelationProfesseurProfesseurGEP::Unite());
  if (!WinRelationProfesseurProfesseurGEP::AllerALaRelationDeProfesseurEtEtablissement(professeur,
                                                                                       etablissement))
    return;
  const std::uint32_t professeurGEP =
      WinRelationProfesseurProfesseurGEP::Unite().Tampon()->ProfesseurGEP;
  if (!WinRelationProfesseurProfesseurGEP::SupprimerRelationProfesseurProfesseurGEPCourante(true))
    return;
  if (WinRelationProfesseurProfesseurGEP::NombreDeProfesseursDeProfesseurGEP(professeurGEP) == 0)
    MarquerProfesseurGEP(professeurGEP, false);
}

void SupprimerCorrespondanceClasse() {
  TTableDe<TClasse>& classes = WinClasse::Unite();
  // A class without division stops here, and its parts and groups are then left as they are even
  // if they have links of their own; DelierClasse handles the parts before calling this.
  if (classes.NumeroCourant() == 0 || classes.Tampon()->DivisionGEP == 0) return;
  WinParcoursRessource::TLiens liens;
  liens.Membres = true;
  liens.Groupes = true;
  // The class's groups and parts are walked along with it. No group is protected here, so a part
  // loses its division even when other groups contain it.
  WinParcoursRessource::ParcourirRessourcesLiees(
      TGenreRessource::Classe,
      [](TInfosRessourceParcourue& infos) { return SupprimerCorrespondanceRessource(infos); },
      nullptr, liens);
}

// Undoes the link of one group, class or part, then those of its courses to the services. It
// returns false on every path because it serves as a walk's callback, where true would stop the
// walk at the first resource. A nonzero groupeProtege spares a class or part that another group
// also holds: it then keeps both its division and its courses' links.
bool SupprimerCorrespondanceRessource(TInfosRessourceParcourue& infos, std::uint32_t groupeProtege) {
  const std::uint32_t numero = infos.Numero;
  switch (infos.Genre) {
    case TGenreRessource::Groupe: {
      TTableDe<TGroupe>& groupes = WinGroupe::Unite();
      TGardePosition garde(groupes);
      if (!groupes.AllerA(numero)) return false;
      const std::uint32_t groupeGEP = groupes.Tampon()->GroupeGEP;
      // A group without GEP group still goes on to lose its courses' links below, unlike a class
      // or part without division, which returns at once.
      if (groupeGEP != 0) {
        WinGroupe::ModifierGroupeGEPGroupeCourant(0);
        // Several groups may share a GEP group: it stays processed while one
        // of them still holds it.
        if (!GroupeGEPTenu(groupeGEP)) MarquerGroupeGEP(groupeGEP, false);
      }
      break;
    }
    case TGenreRessource::Classe: {
      TTableDe<TClasse>& classes = WinClasse::Unite();
      TGardePosition garde(classes);
      if (!classes.AllerA(numero)) return false;
      const std::uint32_t division = classes.Tampon()->DivisionGEP;
      if (division == 0 || TenuParUnAutreGroupe(GenreClasse, numero, groupeProtege)) return false;
      WinClasse::ModifierDivisionGEPClasseCourante(0);
      // Asked after the 0 has been written, so this class is no longer among the holders. Another
      // class or part of the same division keeps the mark.
      if (!DivisionTenue(division)) MarquerDivisionGEP(division, false);
      break;
    }
    case TGenreRessource::PartieDeClasse: {
      TTableDe<TPartieDeClasse>& parties = WinPartieDeClasse::Unite();
      TGardePosition garde(parties);
      if (!parties.AllerA(numero)) return false;
      const std::uint32_t division = parties.Tampon()->DivisionGEP;
      // The division is tested first: without one there is no link to undo, and the walk over the
      // groups is avoided.
      if (division == 0 || TenuParUnAutreGroupe(GenrePartie, numero, groupeProtege)) return false;
      WinPartieDeClasse::ModifierDivisionGEPPartieDeClasseCourante(0);
      if (!DivisionTenue(division)) MarquerDivisionGEP(division, false);
      break;
    }
    default:
      break;
  }
  // Reached by groups, by classes and parts really unlinked, and by any other kind, for which this
  // is the whole of the work.
  SupprimerCorrespondanceCoursDeRessource(static_cast<std::uint8_t>(infos.Genre), numero);
  return false;
}

// ---- Making links

bool MettreEnCorrespondanceMatiere(std::uint32_t etablissement, std::uint32_t matiereGEP) {
  // A GEP subject of 0 asks for removal. The result is then false even though a link may have
  // gone: true is kept for a link that was made.
  if (matiereGEP == 0) {
    SupprimerCorrespondanceMatiere(etablissement);
    return false;
  }
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  TTableDe<TMatiereGEP>& gep = WinMatiereGEP::Unite();
  // Tested before the old link is removed, so an unknown GEP subject leaves the present link in
  // place.
  if (matiere == 0 || !gep.Existe(matiereGEP)) return false;
  // The link it had goes as a removal does, so that the GEP subject it
  // leaves loses its mark once no subject is linked to it.
  SupprimerCorrespondanceMatiere(etablissement);
  // The code and the matricule are handed to the relation along with the two numbers, so they are
  // read before it is created.
  const std::string code = gep.Valeur(matiereGEP, &TMatiereGEP::Code);
  const std::string matricule = gep.Valeur(matiereGEP, &TMatiereGEP::Matricule);
  TGardePosition garde(WinRelationMatiereMatiereGEP::Unite());
  if (!WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(matiere, matiereGEP, code,
                                                                    matricule))
    return false;
  MarquerMatiereGEP(matiereGEP, true);
  // After the creation, since the modality of the courses is looked up through the link just
  // written.
  MettreAJourModaliteCoursDeMatiere(etablissement);
  return true;
}

// The result tells whether a choice was made, not whether the link was written. The list is
// redrawn in both cases, since a choice of 0 removes a link and changes the display as well.
bool ChoisirCorrespondanceMatiere(std::uint32_t etablissement) {
  std::uint32_t choix = 0;
  if (!Choisir(TChoixGEP::Matiere, etablissement, choix)) return false;
  MettreEnCorrespondanceMatiere(etablissement, choix);
  Rafraichir(TChoixGEP::Matiere);
  return true;
}

// Adds a subject copied from a GEP one, or gives the current subject its code and label, then
// links the two. False means nothing was chosen or could be; true is also returned after the
// message about an existing subject, as the user did go through the choice.
bool AjouterOuRemplacerParMatiereGEP(bool ajouter, std::uint32_t etablissement) {
  bool sansEquivalent = false;
  {
    TGardePosition garde(WinMatiereGEP::Unite());
    // Stops at the first GEP subject without equivalent. The dialogue is not opened when there
    // would be nothing to offer.
    WinMatiereGEP::ParcourirMatieresGEPDEtablissement(etablissement, [&] {
      return sansEquivalent = !MatiereGEPAvecEquivalent(*WinMatiereGEP::Unite().Tampon());
    });
  }
  if (!sansEquivalent) {
    AfficherMessage(true,
                    Traduction::TraduireFormat("WinGEPAucuneMatiereGEPSansEquivalentZEM",
                                               GEPStruc::NomSourceGEP()),
                    "", gmMessage, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  std::uint32_t matiereGEP = 0;
  // Unlike the other choices, 0 does not remove anything here: there is no subject to add or copy
  // from, so it ends the operation.
  if (!Choisir(TChoixGEP::MatiereSansEquivalent, etablissement, matiereGEP) || matiereGEP == 0)
    return false;
  TTableDe<TMatiereGEP>& gep = WinMatiereGEP::Unite();
  if (!gep.Existe(matiereGEP)) return false;
  // A copy of the record, because the code, label and matricule are still used after other tables
  // have been searched and written.
  const TMatiereGEP m = gep.DeLArticle(matiereGEP, [&] { return *gep.Tampon(); });
  const std::string code = m.Code.str();
  const std::string libelle = LibelleMatiereGEP(m);
  TTableDe<TMatiere>& matieres = WinMatiere::Unite();
  bool fait = false;
  if (ajouter) {
    fait = WinMatiere::CreerMatiere(code, libelle);
    if (fait) {
      // The creation leaves the new subject current. Its number is kept at once, since the steps
      // that follow may move the table.
      const std::uint32_t nouvelle = matieres.NumeroCourant();
      if (WinParametreUtilisateur::Services.DefinirExtraction)
        WinParametreUtilisateur::Services.DefinirExtraction(matieres.Nom(), true);
      // The new subject is set against itself, as first and second subject of a same-day
      // constraint, in the classes.
      WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(
          nouvelle, nouvelle, WinContrainteMatiereClasse::MemeJournee);
      // Makes the new subject current again: its number is read from the current record after this
      // branch, and the link would otherwise go to another subject.
      WinMatiere::AllerALaMatiere(nouvelle);
    }
  } else {
    // The tests are in order: there must be a current subject, it must not be the default one, and
    // the change itself may still be refused, for example because the code or name is taken.
    fait = matieres.NumeroCourant() != 0 && !WinMatiere::EstMatiereParDefaut() &&
           WinMatiere::ModifierCodeEtLibelleMatiereCourante(code, libelle);
  }
  if (!fait) {
    AfficherMessage(true, Traduction::Traduire("WinGEPMatiereExisteDeja"), "", gmMessage,
                    BoutonsDeValeur(1u << mdbOk));
    return true;
  }
  const std::uint32_t matiere = matieres.NumeroCourant();
  {
    TGardePosition garde(WinRelationMatiereMatiereGEP::Unite());
    if (!ajouter) {
      // A replaced subject has become another one, so it leaves its GEP subjects in whatever
      // establishment they are. Their numbers are kept during the walk and the marks settled after
      // it, when the count no longer includes the deleted relations.
      std::vector<std::uint32_t> quittees;
      WinRelationMatiereMatiereGEP::ParcourirRelationsDeMatiere(matiere, [&] {
        quittees.push_back(WinRelationMatiereMatiereGEP::Unite().Tampon()->MatiereGEP);
        return WinRelationMatiereMatiereGEP::SupprimerRelationCouranteParAction();
      });
      for (const std::uint32_t q : quittees)
        if (q != matiereGEP && WinRelationMatiereMatiereGEP::NombreDeMatieresDeMatiereGEP(q) == 0)
          MarquerMatiereGEP(q, false);
    }
    // The mark depends on the creation: without a relation the GEP subject stays unprocessed and
    // can be offered again.
    if (WinRelationMatiereMatiereGEP::CreerRelationMatiereMatiereGEP(matiere, matiereGEP, code,
                                                                      m.Matricule.vue()))
      MarquerMatiereGEP(matiereGEP, true);
  }
  SelectionnerMatiereDansLaListe(matiere, ajouter);
  return true;
}

// Links the current teacher with the current GEP teacher, one to one within the establishment:
// both sides are released from their earlier partners before the new relation is created. The
// caller sets both current records.
bool MettreEnCorrespondanceProfesseur(std::uint32_t etablissement) {
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  TTableDe<TProfesseurGEP>& gep = WinProfesseurGEP::Unite();
  const std::uint32_t professeurGEP = gep.NumeroCourant();
  if (professeur == 0 || professeurGEP == 0) return false;
  // Copied out of the buffer before the relations are walked and deleted, as the new relation
  // needs it afterwards.
  const std::string numeroIndividu = gep.Tampon()->NumeroIndividu.str();
  TTableDe<TRelationProfesseurProfesseurGEP>& liens = WinRelationProfesseurProfesseurGEP::Unite();
  TGardePosition garde(liens);
  // The GEP teacher leaves whichever teacher held it.
  WinRelationProfesseurProfesseurGEP::ParcourirRelationsDeProfesseurGEP(
      professeurGEP, &WinRelationProfesseurProfesseurGEP::SupprimerRelationCouranteParAction);
  // The teacher leaves the GEP teacher it had here; that one loses its mark
  // once no teacher is linked to it.
  std::uint32_t ancien = 0;
  if (WinRelationProfesseurProfesseurGEP::AllerALaRelationDeProfesseurEtEtablissement(professeur,
                                                                                      etablissement)) {
    // When the teacher was already linked to this same GEP teacher, the walk above has deleted
    // that relation and ancien normally stays 0. When it was linked to another, that one is
    // remembered for its mark.
    ancien = liens.Tampon()->ProfesseurGEP;
    WinRelationProfesseurProfesseurGEP::SupprimerRelationProfesseurProfesseurGEPCourante(true);
  }
  const bool cree = WinRelationProfesseurProfesseurGEP::CreerRelationProfesseurProfesseurGEP(
      professeur, professeurGEP, numeroIndividu);
  if (cree) MarquerProfesseurGEP(professeurGEP, true);
  // Linking teacher 4 to GEP teacher 9 instead of 6 gives ancien = 6; if no relation to 6 is left,
  // its mark goes. The test against professeurGEP protects the mark just set.
  if (ancien != 0 && ancien != professeurGEP &&
      WinRelationProfesseurProfesseurGEP::NombreDeProfesseursDeProfesseurGEP(ancien) == 0)
    MarquerProfesseurGEP(ancien, false);
  return cree;
}

bool ChoisirCorrespondanceProfesseur(std::uint32_t etablissement) {
  std::uint32_t choix = 0;
  if (!Choisir(TChoixGEP::Professeur, etablissement, choix)) return false;
  if (choix != 0) {
    // The linking reads the current GEP teacher, so the chosen one is made current for its
    // duration and the former position comes back afterwards.
    TGardePosition garde(WinProfesseurGEP::Unite());
    if (WinProfesseurGEP::AllerAuProfesseurGEP(choix)) MettreEnCorrespondanceProfesseur(etablissement);
  } else {
    SupprimerCorrespondanceProfesseur(etablissement);
  }
  Rafraichir(TChoixGEP::Professeur);
  return true;
}

namespace {

// A class's links undone: those of each of its parts (with the groups
// holding them), then its own (with its groups and parts).
void DelierClasse(std::uint32_t classe) {
  TGardePosition garde(WinClasse::Unite());
  if (!WinClasse::AllerALaClasse(classe)) return;
  // The parts are listed first because the undoing below moves the table of parts.
  std::vector<std::uint32_t> parties;
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  // From a part the walk goes to the groups holding it, so these lose their GEP group too. The
  // parts are treated apart from the class since one may have its own division, or belong to a
  // linked group, while the class has none.
  WinParcoursRessource::TLiens groupes;
  groupes.Groupes = true;
  for (const std::uint32_t p : parties)
    WinParcoursRessource::ParcourirRessourcesLieesDe(
        TGenreRessource::PartieDeClasse, p,
        [](TInfosRessourceParcourue& infos) { return SupprimerCorrespondanceRessource(infos); },
        nullptr, groupes);
  // Acts on the current class, so the position taken at the top must still hold when the parts are
  // done.
  SupprimerCorrespondanceClasse();
}

}  // namespace

bool MettreEnCorrespondanceClasse() {
  TTableDe<TClasse>& classes = WinClasse::Unite();
  TTableDe<TDivisionGEP>& divisions = WinDivisionGEP::Unite();
  const std::uint32_t classe = classes.NumeroCourant();
  const std::uint32_t division = divisions.NumeroCourant();
  // A division that is itself a part is refused: it can be linked to a part of a class, not to a
  // whole class.
  if (classe == 0 || division == 0 || divisions.Tampon()->Partie) return false;
  // The class's old links are undone with those of its parts and groups, which were matched
  // through the old division and would contradict the new one.
  if (classes.Tampon()->DivisionGEP != 0) DelierClasse(classe);
  // A division belongs to one class at a time. The other holders are listed, then released,
  // because releasing them changes the very links the walk follows.
  std::vector<std::uint32_t> autres;
  WinClasse::ParcourirClassesDeLaDivisionGEP(division, [&] {
    if (classes.NumeroCourant() != classe) autres.push_back(classes.NumeroCourant());
    return false;
  });
  for (const std::uint32_t a : autres) DelierClasse(a);
  // The walk over the division's classes has moved the current record, so the class is taken again
  // before the write. A failure stops here, before students are moved and the division is marked.
  if (!WinClasse::AllerALaClasse(classe) || !WinClasse::ModifierDivisionGEPClasseCourante(division))
    return false;
  // The students of that division who have no class yet join it.
  std::vector<std::uint32_t> eleves;
  {
    TGardePosition garde(WinEleve::Unite());
    WinEleve::ParcourirElevesDeDivisionGEP(division, [&] {
      if (WinRelationRessourceEleve::EleveCourantSansClasse())
        eleves.push_back(WinEleve::Unite().NumeroCourant());
      return false;
    });
  }
  for (const std::uint32_t e : eleves)
    WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, e, GenreClasse);
  // Comes last: releasing the previous holders may have cleared this same mark a moment ago.
  MarquerDivisionGEP(division, true);
  return true;
}

bool ChoisirCorrespondanceClasse(std::uint32_t etablissement) {
  std::uint32_t choix = 0;
  if (!Choisir(TChoixGEP::Classe, etablissement, choix)) return false;
  if (choix != 0) {
    TGardePosition garde(WinDivisionGEP::Unite());
    // The linking works on the current division, hence the move and the guard. A choice that
    // cannot be reached changes nothing, but the list is still redrawn.
    if (WinDivisionGEP::AllerALaDivisionGEP(choix)) MettreEnCorrespondanceClasse();
  } else {
    SupprimerCorrespondanceClasse();
  }
  Rafraichir(TChoixGEP::Classe);
  return true;
}

// ---- Courses and services

namespace {

// The lowest election modality of a GEP subject in the first formation of a
// division that has it; nothing when none has it.
std::optional<std::uint8_t> ModaliteDeDivision(std::uint32_t division, std::uint32_t matiereGEP) {
  std::optional<std::uint8_t> trouvee;
  TTableDe<TRelationMatiereMEFGEP>& relations = WinRelationMatiereMEFGEP::Unite();
  if (!relations.Handle()) return trouvee;
  WinRelationDivisionMEFGEP::ParcourirMEFGEPDeLaDivision(division, [&] {
    const std::uint32_t mef = WinRelationDivisionMEFGEP::Unite().Tampon()->MEFGEP;
    // The key starts at modality 0, below any other, and the records come in key order, so the
    // first one found has the lowest modality for this subject and formation.
    const std::vector<std::uint32_t> n = relations.NumerosDeLaCle(
        WinRelationMatiereMEFGEP::IndexMatiereGEP,
        [&](TRelationMatiereMEFGEP& r) {
          r.MatiereGEP = matiereGEP;
          r.MEFGEP = mef;
          r.ModaliteDElection = 0;
        },
        [&](const TRelationMatiereMEFGEP& r) { return r.MatiereGEP == matiereGEP && r.MEFGEP == mef; });
    // False goes on to the next formation, true stops. If the first formation offers modalities 2
    // and 3 and the second offers 1, the result is 2: the lowest is sought within one formation,
    // not across them.
    if (n.empty()) return false;
    trouvee = relations.Valeur(n.front(), &TRelationMatiereMEFGEP::ModaliteDElection);
    return true;
  });
  return trouvee;
}

// The classes of a course (a part standing for its class), in the order of
// its links: the classes first, then those of its parts.
std::vector<std::uint32_t> ClassesDuCours(std::uint32_t cours, bool avecGroupes) {
  std::vector<std::uint32_t> classes;
  // Refuses 0 (a part without class) and repeats, while keeping the order of arrival. A course
  // with class 4 and parts of classes 4 and 7 gives 4, 7. The order matters, as the modality is
  // taken from the first class that yields one.
  auto ajouter = [&](std::uint32_t c) {
    if (c == 0) return;
    for (const std::uint32_t d : classes)
      if (d == c) return;
    classes.push_back(c);
  };
  WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
      cours, GenreClasse,
      [&](TInfosRessourceParcourue& infos) {
        ajouter(infos.Numero);
        return false;
      },
      nullptr, true, true, false, WinDomaine::AnneeComplete);
  WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
      cours, GenrePartie,
      [&](TInfosRessourceParcourue& infos) {
        ajouter(WinPartieDeClasse::Unite().Valeur(infos.Numero, &TPartieDeClasse::Classe));
        return false;
      },
      nullptr, true, true, false, WinDomaine::AnneeComplete);
  // The classes reached through groups come last and on request: the conformity check wants them,
  // the update of modalities does not.
  if (avecGroupes)
    WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
        cours, GenreGroupe,
        [&](TInfosRessourceParcourue& infos) {
          WinRelationGroupeComposante::ParcourirClassesDuGroupe(infos.Numero, [&] {
            ajouter(WinClasse::Unite().NumeroCourant());
            return false;
          });
          return false;
        },
        nullptr, true, true, false, WinDomaine::AnneeComplete);
  return classes;
}

}  // namespace

// Recomputes the election modality of the courses of the current subject. For a course, the first
// of its classes whose division offers the linked GEP subject decides; without link, division or
// offer the modality becomes 0. It must therefore run after a link has been made or removed, not
// before.
void MettreAJourModaliteCoursDeMatiere(std::uint32_t etablissement) {
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  if (matiere == 0) return;
  const std::uint32_t matiereGEP =
      WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(matiere, etablissement);
  TTableDe<TCours>& cours = WinCours::Unite();
  // The numbers are taken in advance, since modifying a course while searching the same table
  // could disturb the search.
  std::vector<std::uint32_t> numeros = cours.NumerosDeLaCle(
      WinCours::IndexMatiere, [&](TCours& c) { c.Matiere = matiere; },
      [&](const TCours& c) { return c.Matiere == matiere; });
  TGardePosition garde(cours);
  TGardePosition gardeClasses(WinClasse::Unite());
  for (const std::uint32_t n : numeros) {
    std::optional<std::uint8_t> modalite;
    if (matiereGEP != 0) {
      for (const std::uint32_t c : ClassesDuCours(n, false)) {
        const std::uint32_t division = WinClasse::Unite().Valeur(c, &TClasse::DivisionGEP);
        // A class that is not linked says nothing about the modality, so the next one is tried.
        if (division == 0) continue;
        modalite = ModaliteDeDivision(division, matiereGEP);
        if (modalite) break;
      }
    }
    if (!cours.AllerA(n)) continue;
    const std::uint8_t actuelle = cours.Tampon()->ModaliteDElection;
    // Written only when it differs: a course already at the right value, or already at 0 when
    // nothing was found, is not modified.
    if (modalite && *modalite != actuelle)
      WinCours::ModifierModaliteDElectionCoursCourant(*modalite);
    else if (!modalite && actuelle != 0)
      WinCours::ModifierModaliteDElectionCoursCourant(0);
  }
}

namespace {

// The subjects a course teaches: a child's own, else those its teacher
// links give (their own subject or the course's), else the course's.
std::vector<std::uint32_t> MatieresDuCours(std::uint32_t cours) {
  std::vector<std::uint32_t> matieres;
  TTableDe<TCours>& table = WinCours::Unite();
  const std::uint32_t propre = table.Valeur(cours, &TCours::Matiere);
  // A course with Parente at 2 is a child and goes straight to its own subject. For the others the
  // teachers' links are read, as two teachers of one course may teach different subjects.
  if (table.Valeur(cours, &TCours::Parente) != 2) {
    TGardePosition garde(WinMatiere::Unite());
    WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
        cours, GenreProfesseur,
        [&](TInfosRessourceParcourue&) {
          // A relation with a subject of its own wins over the course's. With course subject 3 and
          // two teachers, one without a subject and one with 8, the list is 3, 8.
          const std::uint32_t m = WinRelationCoursRessource::AllerALaMatiereDeLaRelationCourante()
                                      ? WinMatiere::Unite().NumeroCourant()
                                      : propre;
          bool deja = false;
          for (const std::uint32_t x : matieres) deja = deja || x == m;
          if (m != 0 && !deja) matieres.push_back(m);
          return false;
        },
        nullptr, true, true, false, WinDomaine::AnneeComplete);
  }
  // Covers the child, the course without teacher and the teachers' links that gave nothing. The
  // list stays empty if the course has no subject either.
  if (matieres.empty() && propre != 0) matieres.push_back(propre);
  return matieres;
}

// Whether at least one formation of the class offers the subject with exactly this modality. The
// formations come either from the imported tables, through the class's division and the GEP
// subject, or from the base's own relations.
bool ClasseConforme(std::uint32_t classe, std::uint32_t matiere, std::uint8_t modalite,
                    bool depuisGEP) {
  TTableDe<TClasse>& classes = WinClasse::Unite();
  if (depuisGEP) {
    const std::uint32_t division = classes.Valeur(classe, &TClasse::DivisionGEP);
    const std::uint32_t matiereGEP = WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(
        matiere, classes.Valeur(classe, &TClasse::Etablissement));
    // In the imported data a class without division, or a subject without GEP subject in the
    // class's establishment, cannot be matched and counts as not conforming.
    if (division == 0 || matiereGEP == 0 || !WinRelationMatiereMEFGEP::Unite().Handle()) return false;
    TGardePosition garde(WinRelationMatiereMEFGEP::Unite());
    return WinRelationDivisionMEFGEP::ParcourirMEFGEPDeLaDivision(division, [&] {
      return WinRelationMatiereMEFGEP::AllerALaRelationMatiereMEFGEP(
          matiereGEP, WinRelationDivisionMEFGEP::Unite().Tampon()->MEFGEP, modalite);
    });
  }
  TGardePosition garde(WinRelationMatiereMEF::Unite());
  return WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
    // A relation that exists but is deactivated does not count, and the walk goes on to the
    // class's next formation.
    return WinRelationMatiereMEF::AllerALaRelationMatiereMEF(
               WinRelationClasseMEF::Unite().Tampon()->MEF, matiere, modalite) &&
           !WinRelationMatiereMEF::Unite().Tampon()->Desactivee;
  });
}

bool CoursNonConforme(std::uint32_t cours, bool depuisGEP) {
  TTableDe<TCours>& table = WinCours::Unite();
  // Courses with a StatutCours other than 0 are outside the check and are not reported.
  if (!table.Existe(cours) || table.Valeur(cours, &TCours::StatutCours) != 0) return false;
  // Such a course is judged by its children: one that does not conform is enough. Without children
  // it is not reported.
  if (table.Valeur(cours, &TCours::Parente) == 1 || table.Valeur(cours, &TCours::ModeRepartition) == 5) {
    std::vector<std::uint32_t> fils;
    {
      // The children are listed under a guard before being judged, since judging one may start
      // another walk in the same table.
      TGardePosition garde(table);
      WinCours::ParcourirCoursFilsParIndex(cours, [&] {
        fils.push_back(table.NumeroCourant());
        return false;
      });
    }
    for (const std::uint32_t f : fils)
      if (f != cours && CoursNonConforme(f, depuisGEP)) return true;
    return false;
  }
  const std::vector<std::uint32_t> classes = ClassesDuCours(cours, true);
  // Without classes there are no formations to compare with, so the course is not reported.
  if (classes.empty()) return false;
  const std::uint8_t modalite = table.Valeur(cours, &TCours::ModaliteDElection);
  // For a given subject one conforming class suffices, but this must hold for each subject. With
  // classes A and B, a subject offered in A alone passes; a second one offered in neither makes
  // the course non-conforming.
  for (const std::uint32_t m : MatieresDuCours(cours)) {
    bool uneConforme = false;
    for (const std::uint32_t c : classes)
      if ((uneConforme = ClasseConforme(c, m, modalite, depuisGEP))) break;
    if (!uneConforme) return true;
  }
  return false;
}

}  // namespace

bool CoursCourantNonConformeAuxMEFS(std::optional<bool> depuisGEP) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return false;
  const bool gep =
      depuisGEP.value_or(WinPreference::InfosBaseCourante().ConformiteMEF != 0);
  return CoursNonConforme(cours, gep);
}

// The list receives the division's rank in the index by name, not its record number, so it must be
// read through that same index.
void AjouterDivisionsDuServiceGEP(TListeNumeros& liste) {
  if (WinServiceGEP::Unite().NumeroCourant() == 0) return;
  WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDuServiceGEPCourant([&] {
    WinDivisionGEP::Unite().AjouterRangCourantALaListe(liste, WinDivisionGEP::IndexNom);
    return false;
  });
}


// ---- Groups

namespace {

// Used both to cut the names given to groups and to cut a group's name before it is looked up
// among the imported ones; the two must agree for a name to be found again.
constexpr std::size_t LongueurNomGroupe = 16;

// The components of a group by genre, and the parts that share their class
// with another part of the group.
struct TComposantes {
  // Partagees is a subset of Parties: the same numbers, kept apart because the class alone cannot
  // tell such parts from one another.
  std::vector<std::uint32_t> Classes, Parties, Partagees;
};

std::uint32_t ClasseDeLaPartie(std::uint32_t partie) {
  return WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe);
}

// With parts 11 and 12 of class 3 and part 20 of class 4, Parties has all three and Partagees has
// 11 and 12. The inner loop stops at the first sibling, so a part is entered once however many
// siblings it has.
TComposantes Composantes(std::uint32_t groupe) {
  TComposantes c;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      groupe, [&](std::uint8_t genre, std::uint32_t numero) {
        (genre == GenreClasse ? c.Classes : c.Parties).push_back(numero);
        return false;
      });
  for (const std::uint32_t p : c.Parties)
    for (const std::uint32_t q : c.Parties)
      if (p != q && ClasseDeLaPartie(p) == ClasseDeLaPartie(q)) {
        c.Partagees.push_back(p);
        break;
      }
  return c;
}

bool Partagee(const TComposantes& c, std::uint32_t partie) {
  for (const std::uint32_t p : c.Partagees)
    if (p == partie) return true;
  return false;
}

std::vector<std::uint32_t> DivisionsDuGroupeGEP(std::uint32_t groupeGEP) {
  std::vector<std::uint32_t> divisions;
  TGardePosition garde(WinDivisionGEP::Unite());
  WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(groupeGEP, [&] {
    divisions.push_back(WinDivisionGEP::Unite().NumeroCourant());
    return false;
  });
  return divisions;
}

// A division or, for a part, the division it belongs to.
bool DivisionOuSaMere(std::uint32_t valeur, std::uint32_t division) {
  // The relation is one way. With division 12 a part of division 7, a class linked to 7 accepts
  // 12, but one linked to 12 does not accept 7. A value of 0, no link, matches nothing.
  if (valeur == 0) return false;
  if (valeur == division) return true;
  return WinDivisionGEP::PartieDivisionGEP(division) &&
         WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(division) == valeur;
}

// The count test and the matching of every component. The test asks only:
// a part matched through its class is given that division when `ecrire`
// (the linking), never while the callers merely test.
bool Apparier(std::uint32_t groupe, std::uint32_t groupeGEP, bool ecrire) {
  if (!WinGroupe::Unite().Existe(groupe) || !WinGroupeGEP::Unite().Existe(groupeGEP)) return false;
  const std::vector<std::uint32_t> divisions = DivisionsDuGroupeGEP(groupeGEP);
  // A cheap refusal first: a group of two components cannot stand for a GEP group of three
  // divisions, whatever their links.
  if (WinRelationGroupeComposante::NombreDeComposantesDuGroupe(groupe) != divisions.size())
    return false;
  const TComposantes c = Composantes(groupe);
  TTableDe<TClasse>& classes = WinClasse::Unite();
  TTableDe<TPartieDeClasse>& parties = WinPartieDeClasse::Unite();
  // A class must be linked to one of the divisions, or to the division that one of them is a part
  // of. A single class without such a link refuses the group.
  for (const std::uint32_t classe : c.Classes) {
    const std::uint32_t d = classes.Valeur(classe, &TClasse::DivisionGEP);
    bool trouvee = false;
    for (const std::uint32_t division : divisions)
      if ((trouvee = DivisionOuSaMere(d, division))) break;
    if (!trouvee) return false;
  }
  for (const std::uint32_t partie : c.Parties) {
    // A part may match by its own division or through its class. For a given division its own link
    // is tried first, and a match by it needs no write.
    const std::uint32_t propre = parties.Valeur(partie, &TPartieDeClasse::DivisionGEP);
    const std::uint32_t deClasse = classes.Valeur(ClasseDeLaPartie(partie), &TClasse::DivisionGEP);
    bool trouvee = false;
    for (const std::uint32_t division : divisions) {
      if (propre != 0 && propre == division) {
        trouvee = true;
        break;
      }
      if (DivisionOuSaMere(deClasse, division)) {
        trouvee = true;
        // Parts sharing their class are left without division: if 11 and 12 both belong to a class
        // linked to division 7, writing through the class would treat them alike though they are
        // different halves. A part that has a division keeps it.
        if (ecrire && propre == 0 && !Partagee(c, partie)) {
          TGardePosition garde(parties);
          if (parties.AllerA(partie) && WinPartieDeClasse::ModifierDivisionGEPPartieDeClasseCourante(division))
            MarquerDivisionGEP(division, true);
        }
        break;
      }
    }
    if (!trouvee) return false;
  }
  return true;
}

void Message(const std::string& texte, std::uint8_t genre) {
  AfficherMessage(true, texte, "", genre, BoutonsDeValeur(1u << mdbOk));
}

// The answer to compare with mrYes and mrNo. The third button matters where "no" leads to another
// question and abandoning must be distinct from it.
std::int32_t Confirmer(const std::string& texte, bool avecAnnuler) {
  std::uint8_t boutons = (1u << mdbYes) | (1u << mdbNo);
  if (avecAnnuler) boutons = static_cast<std::uint8_t>(boutons | (1u << mdbCancel));
  return AfficherMessage(true, texte, "", gmConfirmation, BoutonsDeValeur(boutons));
}

std::string NomGroupe(std::uint32_t groupe) { return WinGroupe::Unite().Valeur(groupe, &TGroupe::Nom); }
std::string NomGroupeGEP(std::uint32_t g) { return WinGroupeGEP::Unite().Valeur(g, &TGroupeGEP::Nom); }

// Inchange: the group already has the wanted name. Renomme: it took the GEP name. Prefixe: it goes
// by a name with "_" in front. Abandonne: no name could be given. The last two are reported to the
// user.
enum class TRenommage { Inchange, Renomme, Prefixe, Abandonne };

// The current group given its GEP group's name; while that name is taken,
// one more "_" in front, cut to the sixteen characters of a name. Once the
// name of sixteen "_" is taken too there is no candidate left: the group
// keeps its name.
TRenommage Renommer(const std::string& nomGEP) {
  TTableDe<TGroupe>& groupes = WinGroupe::Unite();
  const std::uint32_t groupe = groupes.NumeroCourant();
  if (NomGroupe(groupe) == nomGEP) return TRenommage::Inchange;
  // For a GEP name "3ALV2" already taken, the candidates are "_3ALV2", "__3ALV2" and so on. A name
  // of sixteen characters loses its last one for each "_" added. At sixteen "_" nothing of the
  // name remains, which bounds the loop.
  for (std::size_t tirets = 0; tirets <= LongueurNomGroupe; ++tirets) {
    const std::string candidat = (std::string(tirets, '_') + nomGEP).substr(0, LongueurNomGroupe);
    // Reached by a group renamed earlier: already called "_3ALV2" while "3ALV2" is taken, it keeps
    // its name instead of finding itself in the way and taking another.
    if (NomGroupe(groupe) == candidat) return tirets ? TRenommage::Prefixe : TRenommage::Inchange;
    bool pris = false;
    {
      // The search by name moves the current group, so it has its own scope: the position is back
      // before the write. A name found on the group itself is not counted as taken.
      TGardePosition garde(groupes);
      pris = WinGroupe::AllerAuGroupeDeNom(candidat) && groupes.NumeroCourant() != groupe;
    }
    if (pris) continue;
    TGardePosition garde(groupes);
    // If the write is refused, the loop goes on with the next candidate rather than giving up.
    if (groupes.AllerA(groupe) && WinGroupe::ModifierNomGroupeCourant(candidat))
      return tirets ? TRenommage::Prefixe : TRenommage::Renomme;
  }
  return TRenommage::Abandonne;
}

void MessageRenommage(TRenommage r, const std::string& nomGEP, const std::string& ancien,
                      const std::string& nouveau) {
  // A group that took the GEP name, or had it already, needs no explanation. The message is for a
  // name that was taken, and needs the name from before the change, which must be saved by the
  // caller.
  if (r != TRenommage::Prefixe && r != TRenommage::Abandonne) return;
  std::string texte = Traduction::Traduire("WinGEPDejaUnGroupeNomme") + " '" + nomGEP + "' \r\n" +
                      Traduction::Traduire("WinGEPLeGroupe") + " '" + ancien + "' ";
  if (r == TRenommage::Prefixe)
    texte += Traduction::Traduire("WinGEPSAppelleraDesormais") + " '" + nouveau + "' ";
  else
    texte += Traduction::Traduire("WinGEPGardeSonNom");
  Message(texte, gmInformation);
}

// The linking, and the renaming it did.
bool Lier(TRenommage& renommage, std::string& ancien) {
  TTableDe<TGroupe>& groupes = WinGroupe::Unite();
  const std::uint32_t groupe = groupes.NumeroCourant();
  const std::uint32_t groupeGEP = WinGroupeGEP::Unite().NumeroCourant();
  renommage = TRenommage::Inchange;
  // Read before anything is written, as the caller's message quotes the former name after the
  // renaming.
  ancien = NomGroupe(groupe);
  if (groupe == 0 || groupeGEP == 0) return false;
  // The previous link goes first, with its marks and its parts' divisions, so that the matching at
  // the end starts from parts free of the old group.
  SupprimerCorrespondanceGroupe(false);
  // The group is made current again and must be without GEP group by now; if the removal did not
  // take, nothing new is written.
  if (!groupes.AllerA(groupe) || groupes.Tampon()->GroupeGEP != 0) return false;
  MarquerGroupeGEP(groupeGEP, true);
  // The renaming works on the current group and may move the table, which is why the position is
  // taken again before the link is written.
  if (OptionNommerGroupes) renommage = Renommer(NomGroupeGEP(groupeGEP));
  if (!groupes.AllerA(groupe) || !WinGroupe::ModifierGroupeGEPGroupeCourant(groupeGEP)) return false;
  // This time the matching writes: parts known through their class receive their division. The
  // result is not used here, as testing compatibility belongs to the caller, before the link.
  Apparier(groupe, groupeGEP, true);
  groupes.AllerA(groupe);
  return true;
}

}  // namespace

bool AffectationAutomatiqueEleves() {
  TTableDe<TRelationGroupeEleveGEP>& liens = WinRelationGroupeEleveGEP::Unite();
  // Students are assigned when the option is on and the import brought members of groups; with an
  // empty table there would be nobody to assign.
  return OptionAffecterEleves && liens.Handle() && liens.Nombre() > 0;
}

bool GroupeCompatibleAvecGroupeGEP(std::uint32_t groupe, std::uint32_t groupeGEP) {
  return Apparier(groupe, groupeGEP, false);
}

bool GroupeCourantCompatibleAvecGroupeGEPCourant() {
  return Apparier(WinGroupe::Unite().NumeroCourant(), WinGroupeGEP::Unite().NumeroCourant(), false);
}

// Whether the groups already sharing this GEP group could attend every course of the given group.
// Sharing it means having the same students, so one group's course must fall where the others are
// free.
bool CoursCompatiblesAvecGroupesDuGroupeGEP(std::uint32_t groupeGEP, std::uint32_t groupe) {
  std::vector<std::uint32_t> autres;
  {
    TGardePosition garde(WinGroupe::Unite());
    WinGroupe::ParcourirGroupesDuGroupeGEP(groupeGEP, [&] {
      if (WinGroupe::Unite().NumeroCourant() != groupe) autres.push_back(WinGroupe::Unite().NumeroCourant());
      return false;
    });
  }
  // With no other holder there is no conflict possible and the courses need not be read.
  if (autres.empty()) return true;
  std::vector<std::uint32_t> cours;
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      GenreGroupe, groupe, 0,
      [&](void*) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, true, true, true, WinDomaine::AnneeComplete);
  TTableDe<TCours>& table = WinCours::Unite();
  TGardePosition garde(table);
  for (const std::uint32_t c : cours) {
    if (!table.AllerA(c)) continue;
    const TCours k = *table.Tampon();
    // The weeks checked depend on the course's Etat: 1 to 3 take DomaineCours, any other value
    // DomainePotentiel. An Etat of 2 uses the first, an Etat of 0 the second.
    const TypeDomaineHebdomadaire semaines =
        (k.Etat >= 1 && k.Etat <= 3) ? k.DomaineCours : k.DomainePotentiel;
    for (const std::uint32_t autre : autres) {
      // A group already in this course attends it as it stands, so its freedom at that time is not
      // questioned.
      if (WinRelationCoursRessource::AllerALaRelationDuCours(c, GenreGroupe, autre)) continue;
      if (!WinRessourceLibre::RessourceLibreSurPlaces(GenreGroupe, autre, k.Periode, c, semaines,
                                                      k.Duree, k.Place))
        return false;
    }
  }
  return true;
}

bool GroupeGEPCompatible(std::uint32_t groupeGEP, std::uint32_t groupe) {
  // The match of components comes first: it is the cheaper test and spares the walk over the
  // courses when it fails.
  return Apparier(groupe, groupeGEP, false) && CoursCompatiblesAvecGroupesDuGroupeGEP(groupeGEP, groupe);
}

bool AucunGroupeGEPCompatible(std::uint32_t groupe, std::uint32_t etablissement) {
  TGardePosition garde(WinGroupeGEP::Unite());
  // The walk stops at the first compatible GEP group and the result is reversed. An establishment
  // without GEP groups therefore gives true.
  return !WinGroupeGEP::ParcourirGroupesGEPDeLEtablissement(etablissement, [&] {
    return GroupeGEPCompatible(WinGroupeGEP::Unite().NumeroCourant(), groupe);
  });
}

bool TousGroupesEnCorrespondance(const TListeNumeros& groupes) {
  // The list is counted from 1. An empty list gives true, and one group without link is enough for
  // false.
  for (std::uint32_t i = 1; i <= groupes.Nombre; ++i)
    if (WinGroupe::Unite().Valeur(groupes.Valeur(i), &TGroupe::GroupeGEP) == 0) return false;
  return true;
}

// Undoes the current group's link, and the divisions of its parts unless another group holds them;
// its classes keep theirs. If part 11 is in groups 5 and 8, removing the link of 5 leaves the
// part's division in place for 8.
void SupprimerCorrespondanceGroupe(bool confirmer) {
  TTableDe<TGroupe>& groupes = WinGroupe::Unite();
  const std::uint32_t groupe = groupes.NumeroCourant();
  if (groupe == 0 || groupes.Tampon()->GroupeGEP == 0) return;
  if (confirmer && Confirmer(Traduction::Traduire("WinGEPSupprimerCorrespondance"), false) != mrYes)
    return;
  // The components are read before the links are undone, as those steps move the tables.
  const TComposantes c = Composantes(groupe);
  TInfosRessourceParcourue infos;
  infos.Genre = TGenreRessource::Groupe;
  infos.Numero = groupe;
  SupprimerCorrespondanceRessource(infos, groupe);
  infos.Genre = TGenreRessource::PartieDeClasse;
  for (const std::uint32_t p : c.Parties) {
    infos.Numero = p;
    SupprimerCorrespondanceRessource(infos, groupe);
  }
  // Leaves the group current, which the linking and the callers rely on.
  groupes.AllerA(groupe);
}

// To be used when a group's composition may have changed: a link that no longer matches its GEP
// group is removed without asking. A link to a GEP group absent from the table is left alone,
// since there is nothing to compare it with.
void VerifierCorrespondanceGroupe(std::uint32_t groupe) {
  TTableDe<TGroupe>& groupes = WinGroupe::Unite();
  if (!groupes.Existe(groupe)) return;
  const std::uint32_t groupeGEP = groupes.Valeur(groupe, &TGroupe::GroupeGEP);
  if (groupeGEP == 0 || !WinGroupeGEP::Unite().Existe(groupeGEP)) return;
  if (Apparier(groupe, groupeGEP, false)) return;
  TGardePosition garde(groupes);
  if (groupes.AllerA(groupe)) SupprimerCorrespondanceGroupe(false);
}

// The silent form: no question, no message about the name, and no compatibility test. The
// automatic matching makes its checks before calling it.
bool MettreEnCorrespondanceGroupeCourant() {
  TRenommage renommage;
  std::string ancien;
  return Lier(renommage, ancien);
}

void EtablirCorrespondanceGroupe() {
  TTableDe<TGroupe>& groupes = WinGroupe::Unite();
  const std::uint32_t groupe = groupes.NumeroCourant();
  const std::uint32_t groupeGEP = WinGroupeGEP::Unite().NumeroCourant();
  if (groupe == 0 || groupeGEP == 0) return;
  const std::string nom = NomGroupe(groupe), nomGEP = NomGroupeGEP(groupeGEP);
  // The link exists already, so nothing is asked and nothing relinked; at most the group receives
  // the GEP name it does not yet have.
  if (groupes.Tampon()->GroupeGEP == groupeGEP) {
    if (OptionNommerGroupes && nom != nomGEP) {
      const TRenommage r = Renommer(nomGEP);
      MessageRenommage(r, nomGEP, nom, NomGroupe(groupe));
    }
    return;
  }
  // Tested before any question, so the user is not asked to confirm a link that cannot be made.
  if (!Apparier(groupe, groupeGEP, false)) {
    Message(Traduction::Traduire("WinGEPAffectationImpossible") + "\r\n" +
                Traduction::Traduire("WinGEPNombreComposantesDifferent"),
            gmMessage);
    return;
  }
  std::uint32_t autre = 0;
  WinGroupe::ParcourirGroupesDuGroupeGEP(groupeGEP, [&] {
    // The group itself is passed over by giving 0, which lets the walk go on; the first other
    // holder stops it.
    autre = groupes.NumeroCourant() != groupe ? groupes.NumeroCourant() : 0;
    return autre != 0;
  });
  groupes.AllerA(groupe);
  if (autre != 0) {
    const std::string nomAutre = NomGroupe(autre);
    // Yes merges the two groups and ends here, the merge having its own questions. No keeps them
    // apart and leads to a second question about sharing the GEP group. Cancel changes nothing.
    const std::int32_t r = Confirmer(
        Traduction::Traduire("WinGepGroupeZEMAPourNom") + nomAutre + "'\r\n" +
            Traduction::Traduire("WinGepEstDejaEnCorrespondance") + nomGEP + "'.\r\n\r\n" +
            Traduction::Traduire("WinGepVoulezVousFusionner") + nom + Traduction::Traduire("WinGepEt") +
            nomAutre + Traduction::Traduire("WinGEPEnUnSeulGroupe") + "\r\n",
        true);
    if (r == mrYes) {
      FusionnerGroupes(groupe, autre);
      return;
    }
    if (r != mrNo) return;
    if (Confirmer(Traduction::Traduire("WinGepConfirmezVousLaMiseEnCorrespondance") + " " +
                      Traduction::Traduire("WinGEPDeGuillemet") + nom + Traduction::Traduire("WinGEPAvec") +
                      nomGEP + "' ?\r\n",
                  false) != mrYes)
      return;
    if (!CoursCompatiblesAvecGroupesDuGroupeGEP(groupeGEP, groupe)) {
      Message(Traduction::Traduire("WinGEPLaMiseEnCorrespondanceDe") + nom +
                  Traduction::Traduire("WinGEPAvec") + nomGEP + Traduction::Traduire("WinGEPEstImpossible") +
                  "\r\n" + Traduction::Traduire("WinGEPCarZemIncompatibles"),
              gmMessage);
      return;
    }
    // The first holder keeps its link: both groups share the GEP group, as
    // the course check just allowed.
  } else if (Confirmer(Traduction::Traduire("WinGEPConfirmerCorrespondance2Groupes"), false) != mrYes) {
    return;
  }
  TRenommage renommage;
  std::string ancien;
  if (!Lier(renommage, ancien)) return;
  // The old name comes from the linking and the new one is read again from the record, which gives
  // the prefixed name when there is one.
  MessageRenommage(renommage, nomGEP, ancien, NomGroupe(groupe));
  if (AffectationAutomatiqueEleves()) {
    // The assignment takes a list, so one is built for this single group and released afterwards.
    TListeNumeros liste;
    InitialiserListe(liste);
    InsererTrie(groupe, liste);
    AffecterElevesGroupes(liste);
    LibererListe(liste);
  }
  groupes.AllerA(groupe);
}

bool ChoisirCorrespondanceGroupe(std::uint32_t etablissement) {
  TTableDe<TGroupe>& groupes = WinGroupe::Unite();
  const std::uint32_t groupe = groupes.NumeroCourant();
  if (groupe == 0 || WinGroupe::EstGroupeParDefaut()) return false;
  TTableDe<TGroupeGEP>& gep = WinGroupeGEP::Unite();
  if (!gep.Handle() || gep.Nombre() == 0) {
    Message(Traduction::Traduire("WinGEPAucunGroupeImporte") + " " + GEPStruc::NomSourceGEP() + ".",
            gmInformation);
    return false;
  }
  // Only a group without link is turned away here. One that is linked must still reach the choice
  // even if nothing else suits it, since that is where its link can be removed.
  if (groupes.Tampon()->GroupeGEP == 0 && AucunGroupeGEPCompatible(groupe, etablissement)) {
    Message(Traduction::Traduire("WinGEPAucunbGoupe") + " " + GEPStruc::NomSourceGEP() +
                Traduction::Traduire("WinGEPNEstConstitue"),
            gmInformation);
    return false;
  }
  std::uint32_t choix = 0;
  if (!Choisir(TChoixGEP::Groupe, etablissement, choix)) return false;
  if (choix != 0) {
    TGardePosition garde(gep);
    if (gep.AllerA(choix)) EtablirCorrespondanceGroupe();
  } else {
    // The confirmation is asked inside. Whether it is given or refused, the list is redrawn and
    // the result is true.
    SupprimerCorrespondanceGroupe(true);
  }
  Rafraichir(TChoixGEP::Groupe);
  return true;
}

void EtablirCorrespondancesAutomatiquesGroupes(std::uint32_t etablissement) {
  TTableDe<TGroupe>& groupes = WinGroupe::Unite();
  TTableDe<TGroupeGEP>& gep = WinGroupeGEP::Unite();
  // The groups are listed before the loop because linking and renaming modify the very table being
  // walked.
  std::vector<std::uint32_t> numeros;
  groupes.Parcourir(0, [&] {
    numeros.push_back(groupes.NumeroCourant());
    return false;
  });
  TGardePosition gardeGroupes(groupes);
  TGardePosition gardeGEP(gep);
  TListeNumeros liees;
  InitialiserListe(liees);
  std::int32_t echecs = 0;
  for (const std::uint32_t groupe : numeros) {
    if (!groupes.AllerA(groupe) || WinGroupe::EstGroupeParDefaut() || groupes.Tampon()->GroupeGEP != 0)
      continue;
    // Cut to sixteen characters like the names given by the renaming; the search is then limited
    // to the establishment's GEP groups.
    const std::string nom = NomGroupe(groupe).substr(0, LongueurNomGroupe);
    if (!WinGroupeGEP::AllerAuGroupeGEP(etablissement, nom)) continue;
    const std::uint32_t groupeGEP = gep.NumeroCourant();
    // A GEP group that is already held is left out: sharing or merging calls for the user's
    // answer, which the automatic matching does not ask for.
    if (GroupeGEPTenu(groupeGEP)) continue;
    if (!Apparier(groupe, groupeGEP, false)) {
      // Counts the groups whose name was found but whose components differ, the case named in the
      // final message. The other groups passed over are not counted.
      ++echecs;
      continue;
    }
    if (!CoursCompatiblesAvecGroupesDuGroupeGEP(groupeGEP, groupe)) continue;
    // The tests may have moved both tables, and the linking reads the two current records: both
    // are set again just before it.
    groupes.AllerA(groupe);
    gep.AllerA(groupeGEP);
    if (MettreEnCorrespondanceGroupeCourant()) InsererTrie(groupe, liees);
  }
  // One refresh and one message for the whole run, then the students of the groups linked here;
  // groups linked before are not reassigned.
  Rafraichir(TChoixGEP::Groupe);
  if (echecs > 0)
    Message(Traduction::TraduireFormat("WinGEPNgroupesCorrespondanceImpossible", echecs), gmInformation);
  if (AffectationAutomatiqueEleves() && liees.Nombre > 0) AffecterElevesGroupes(liees);
  LibererListe(liees);
}

// Puts the imported members of the groups into the parts that belong to their class. The groups
// must be linked already. A failure is remembered, not reported on the spot, so the user sees one
// message at the end.
void AffecterElevesGroupes(const TListeNumeros& groupes) {
  TListeNumeros partagees, groupesPartages;
  InitialiserListe(partagees);
  InitialiserListe(groupesPartages);
  TTableDe<TEleve>& eleves = WinEleve::Unite();
  TGardePosition gardeEleves(eleves);
  bool probleme = false;
  for (std::uint32_t i = 1; i <= groupes.Nombre; ++i) {
    const std::uint32_t groupe = groupes.Valeur(i);
    if (!WinGroupe::Unite().Existe(groupe)) continue;
    TComposantes c = Composantes(groupe);
    std::vector<std::uint32_t> restantes;
    for (const std::uint32_t p : c.Parties) {
      // Shared parts are not filled: when a group holds parts 11 and 12 of class 3, a member from
      // class 3 could go in either. They are noted with their group for the proposal at the end.
      if (Partagee(c, p)) {
        InsererTrie(p, partagees);
        InsererTrie(groupe, groupesPartages);
      } else {
        restantes.push_back(p);
      }
    }
    // A part alone for its class in this group can be filled, so it leaves the list of shared
    // parts even if an earlier group had put it there.
    for (const std::uint32_t p : restantes) RetirerTrie(p, partagees);
    const std::uint32_t groupeGEP = WinGroupe::Unite().Valeur(groupe, &TGroupe::GroupeGEP);
    if (groupeGEP == 0) continue;
    TListeNumeros membres;
    InitialiserListe(membres);
    WinRelationGroupeEleveGEP::ParcourirElevesGEPDeGroupeGEP(groupeGEP, [&] {
      const std::uint32_t eleveGEP = WinRelationGroupeEleveGEP::Unite().Tampon()->EleveGEP;
      // One imported student may be matched by several students of the base through EleveGEP; they
      // are all taken.
      for (const std::uint32_t e : eleves.NumerosDeLaCle(
               WinEleve::IndexEleveGEP, [&](TEleve& r) { r.EleveGEP = eleveGEP; },
               [&](const TEleve& r) { return r.EleveGEP == eleveGEP; }))
        InsererTrie(e, membres);
      return false;
    });
    for (std::uint32_t k = 1; k <= membres.Nombre; ++k) {
      const std::uint32_t eleve = membres.Valeur(k);
      const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
      // Without class there is no telling which part suits the student, who is passed over without
      // counting as a failure.
      if (classe == 0) continue;
      for (const std::uint32_t p : restantes) {
        // A member of class 3 in a group made of part 11 (class 3) and part 20 (class 4) joins 11
        // alone.
        if (ClasseDeLaPartie(p) != classe) continue;
        // A student already in the part is skipped, which lets the assignment be run again without
        // creating a second relation.
        if (eleves.AllerA(eleve) && WinRelationRessourceEleve::EleveCourantDansLaRessource(p, GenrePartie))
          continue;
        if (!WinRelationRessourceEleve::CreerRelationRessourceEleve(p, eleve, GenrePartie)) probleme = true;
      }
    }
    LibererListe(membres);
  }
  // Shared parts alone do not raise a message; a relation must have failed. Then, if there were
  // shared parts and the hook is set, their groups are offered for extraction instead of the plain
  // message.
  if (probleme) {
    if (partagees.Nombre > 0 && Services.ProposerExtractionGroupes)
      Services.ProposerExtractionGroupes(groupesPartages);
    else
      Message(Traduction::Traduire("WinGepMessageAffectationEleve"), gmMessage);
  }
  LibererListe(partagees);
  LibererListe(groupesPartages);
}

namespace {

// The course's links dropped, the courses' position kept.
void SupprimerCorrespondanceDuCours(std::uint32_t cours) {
  // Takes a number, the form other units' hooks use, and turns it into the current course that the
  // removal expects.
  TGardePosition garde(WinCours::Unite());
  if (WinCours::AllerAuCours(cours)) SupprimerCorrespondanceCours();
}

}  // namespace

// The course editing, the resource transformations, the extraction and the
// services' computation reach these rules through their hooks.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The three hooks declared as having a default are those tested before use in this unit, with a
  // path of their own when unset. Without the choice hook, the functions that ask for a GEP record
  // return false and change nothing.
  Crochets::Declarer("WinGEP::Services", "zem_exchange_gep_correspondances", Services,
                     {ZEM_CROCHET(TServices, ChoisirRessourceGEP, "FrameDecoCorrespondance"),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, RafraichirListe),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, SelectionnerMatiere),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, IdentifierGroupes),
                      ZEM_CROCHET(TServices, ProposerExtractionGroupes, "FicListeGEPGroupe")});
  WinEdite::Services.SupprimerCorrespondanceGEP = &SupprimerCorrespondanceDuCours;
  // Called without argument, so the source of the check follows the preference at the time of the
  // call.
  WinExtra::Services.CoursCourantNonConformeMEF = [] { return CoursCourantNonConformeAuxMEFS(); };
  // A class is undone through its current record, with its parts and groups; a part is undone by
  // itself, with no group protected. Other kinds are ignored.
  WinResso::ServicesTransformation.EffacerCorrespondanceGEP = [](std::uint8_t genre, std::uint32_t numero) {
    if (genre == GenreClasse) {
      TGardePosition garde(WinClasse::Unite());
      if (WinClasse::AllerALaClasse(numero)) SupprimerCorrespondanceClasse();
    } else if (genre == GenrePartie) {
      TInfosRessourceParcourue infos;
      infos.Genre = TGenreRessource::PartieDeClasse;
      infos.Numero = numero;
      SupprimerCorrespondanceRessource(infos);
    }
  };
  WinServi::ServicesGEP.SupprimerCorrespondanceCours = &SupprimerCorrespondanceDuCours;
  // This hook receives a subject alone, so the current establishment is supplied here, at each
  // call.
  WinServi::ServicesGEP.MatiereGEPDeMatiere = [](std::uint32_t matiere) {
    return WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(matiere,
                                                             WinEtablissement::NumeroEtablissementCourant());
  };
  WinServi::ServicesGEP.GenreOperationEnCours = [] { return static_cast<int>(GEPStruc::OperationGEP); };
  WinServi::ServicesGEP.ModaliteGEPCoursGeneral = []() -> std::uint32_t {
    TTableDe<TModaliteGEP>& modalites = WinModaliteGEP::Unite();
    if (!modalites.Handle()) return 0;
    TGardePosition garde(modalites);
    // Gives 0 when the code is absent, as when the table is not open. The number is read before
    // the guard puts the former position back.
    return WinModaliteGEP::AllerALaModaliteGEPDeCode("CG") ? modalites.NumeroCourant() : 0;
  };
}
void Finaliser() {
  // These hooks point at functions of this unit and are emptied so that nothing calls them
  // afterwards. ServicesGEP is reset as a whole rather than member by member.
  WinEdite::Services.SupprimerCorrespondanceGEP = nullptr;
  WinExtra::Services.CoursCourantNonConformeMEF = nullptr;
  WinResso::ServicesTransformation.EffacerCorrespondanceGEP = nullptr;
  WinServi::ServicesGEP = {};
}

}  // namespace zem::WinGEP
