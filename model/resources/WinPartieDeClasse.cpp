/*
 * Describes the part table to the generic table layer (setters, file layout, indexes, references,
 * deletion steps) and builds the operations specific to parts on top of it. The walks, labels and
 * checks work through the single table object given by Unite(), whose buffer holds the current
 * record, so moving to another part changes what they read. Inserting the first part of a
 * partition or deleting its last one recolours the partitions of the class, through hooks set in
 * Description(). Initialiser() also lends two functions to the resource layer, which reaches the
 * parts through them.
 */
#include "model/resources/WinPartieDeClasse.h"

#include <utility>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinPartieDeClasse {

namespace {

using P = TPartieDeClasse;

// The classes and partitions (known by name: their tables are built beside
// and above this one).
constexpr const char* Classes = "CLASSE";
constexpr const char* Partitions = "PARTITION";

// The partition is not looked at: an empty name with class 5 is an ordinary part, an empty name
// with class 0 is the default one whatever its partition.
bool EstParDefaut(const P& p) { return p.Nom.empty() && p.Classe == 0; }

std::uint32_t ClassePartition(std::uint32_t partition) {
  return WinPartition::ClassePartition(partition);
}

void ColorerPartitions(std::uint32_t classe) { WinPartition::ColorerPartitionsDeLaClasse(classe); }

// What a part deleted leaves to do once it is gone: recolour the partitions
// of its class when its partition has no part left.
struct TSupprimee {
  // Both numbers are copied while the part still exists, because the recolouring runs after its
  // deletion. A partition of 0 means there is nothing to recolour.
  std::uint32_t Classe = 0;
  std::uint32_t Partition = 0;
};
// One slot, filled by the last cascade step and emptied by ApresSuppression, so it serves one part
// deletion at a time.
TSupprimee Supprimee;

// What the GEP division table holds of a division (known by name only): its
// name (dump field 3) and its headcount (setter 0x02).
constexpr int NomDivision = 3;
constexpr std::uint8_t ChampEffectifDivision = 0x02;

// A part without a partition passes, as there is then no class to compare its own with.
bool ClasseDeLaPartitionJuste() {
  const P& p = *Unite().Tampon();
  return p.Partition == 0 || p.Classe == ClassePartition(p.Partition);
}

// The checks of a part in their order; the default part is not checked.
bool VerifierPartie(bool corriger, bool signaler) {
  if (EstPartieDeClasseParDefaut()) return true;
  TTableDe<P>& u = Unite();
  // The references come before the class rule because the repair of that rule reads the class from
  // the partition, which must be a valid one by then. A failure on the class ends the checks
  // before the partition is looked at.
  if (!u.VerifierReferenceCourante(&P::Classe, corriger, signaler) ||
      !u.VerifierReferenceCourante(&P::Partition, corriger, signaler))
    return false;
  // When the two disagree the partition wins. A part of class 7 placed in a partition of class 9
  // breaks the rule, and its repair gives the part class 9.
  const bool classeDeLaPartition = u.VerifierRegle(
      "NumeroClasse incorrect pour la partieDeClasse ", {DecrireNom}, &ClasseDeLaPartitionJuste,
      [] {
        P& p = *Unite().Tampon();
        p.Classe = ClassePartition(p.Partition);
        // The class was changed in the buffer only; this hands the modified record to the table.
        Xi::Modifier(Unite().Handle());
      },
      corriger, signaler);
  // The division is checked last, and not at all when the class rule has answered false.
  return classeDeLaPartition && u.VerifierReferenceCourante(&P::DivisionGEP, corriger, signaler);
}

TDescriptionTable Description() {
  TDescripteur<P> t(NomTable, CodeTable, "PartieDeClasse", "PartieDeClasse", "la partieDeClasse");
  t.Modificateur(ChampNom, &P::Nom)
      .Modificateur(ChampEffectif, &P::Effectif, TOptionsModificateur{.Liste = true})
      .Modificateur(ChampHorsEnseignement, &P::HorsEnseignement)
      .Modificateur<std::uint32_t>(ChampDivisionGEP, &P::DivisionGEP,
                                   [](P& p, const std::uint32_t& division) {
                                     // This setter touches up to three fields: the division
                                     // number, the copied name and, if it was 0, the headcount. A
                                     // plain field assignment would leave the name of the former
                                     // division in place.
                                     DonnerDivisionGEP(division, p.DivisionGEP, p.NomDivisionGEP,
                                                       p.Effectif);
                                   },
                                   {.ModifiableParDefaut = true})
      .Modificateur(ChampNomDivisionGEP, &P::NomDivisionGEP);
  // A part goes with its class and with its partition; a deleted GEP
  // division leaves it none. Its checks run in their own order (below).
  t.Reference(&P::Classe, "NumeroClasse", Classes,
              {.SansParDefaut = true,
               .NonVerifiee = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 4,
               .ChampsDescription = {3}});
  // Unlike the class, the partition may be 0, which VerifierPartie also accepts.
  t.Reference(&P::Partition, "NumeroPartition", Partitions,
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  // When a merge has no copy of the division, the outcome depends on the mode asked for: mode 3
  // answers Refuser, the others empty the reference and keep the part.
  t.Reference(&P::DivisionGEP, "NumeroDivisionGEP", "DIVISIONGEP",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampDivisionGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  // The zeros fill the gaps that keep each number on a multiple of 4. Nom takes 17 bytes from 4 to
  // 20, so 3 zeros lead to Effectif at 24; NomDivisionGEP takes 44 to 60, and 3 more zeros end the
  // record at 64. OccupationPonderee has no place here, so it is not saved.
  t.Disposition(TailleFichier)
      .Champ(&P::Ident, 0)
      .Champ(&P::Nom, 4)
      .Zeros(21, 3)
      .Champ(&P::Effectif, 24)
      .Champ(&P::HorsEnseignement, 28)
      .Zeros(29, 3)
      .Champ(&P::Classe, 32)
      .Champ(&P::Partition, 36)
      .Champ(&P::DivisionGEP, 40)
      .Champ(&P::NomDivisionGEP, 44)
      .Zeros(61, 3);
  // The partition comes first in the key, so the same name may be used in two partitions but not
  // twice in one. AllerALaPartieDeClasseDeNom and the rank in a list both depend on this order of
  // segments.
  t.Index(IndexPartitionNom, true)
      .Segment(&P::Partition, Comparai::ComparaisonCardinaux)
      .Segment(&P::Nom, Comparai::ComparaisonString);
  // Not unique: several parts may share a division, and those without one all have key 0.
  t.Index(IndexDivisionGEP, false).Segment(&P::DivisionGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNom, "Nom", &P::Nom)
      .DecrireTexte(DecrireEffectif, "Effectif",
                    [](const P& p) { return TexteEffectif(p.Effectif); })
      .Decrire(DecrireHorsEnseignement, "HorsEnseignement", &P::HorsEnseignement)
      .Decrire(DecrireClasse, "Classe", &P::Classe)
      .Decrire(DecrirePartition, "Partition", &P::Partition)
      .Decrire(DecrireDivisionGEP, "DivisionGEP", &P::DivisionGEP)
      .Decrire(DecrireNomDivisionGEP, "NomDivisionGEP", &P::NomDivisionGEP)
      .Decrire(DecrireOccupationPonderee, "OccupationPonderee", &P::OccupationPonderee,
               TGenreAffichage::Duree);
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  // No default part is made: a part without a class would not survive the
  // next reading of the base (the default part of a record made by force
  // is still told apart).
  t.D.EstParDefaut = [](const void* a) { return EstParDefaut(*static_cast<const P*>(a)); };
  // The default part is sought under partition 0 with an empty name, which is a narrower test than
  // EstParDefaut, where the partition does not count.
  t.D.AllerAuParDefaut = [] { return AllerALaPartieDeClasseDeNom(0, ""); };
  t.D.ParDefautSelonSesArticles = true;
  t.D.VerifierAutres = &VerifierPartie;
  // The first part of a partition gives the partitions of its class their
  // colours again.
  t.D.ApresInsertion = [] {
    // The new part is already in the table when this runs, so the first part of a partition is
    // recognised by a count of 1, not 0.
    const P& p = *Unite().Tampon();
    if (p.Partition != 0 && NombreDePartiesDeLaPartition(p.Partition) == 1)
      ColorerPartitions(p.Classe);
  };
  // A base read in repair mode gives every class its partitions' colours.
  t.D.ApresLecture = [](TNetXi&) {
    if (NetBases::LectureEnReparation) {
      if (TUniteTable* classes = UniteTable::Trouver(Classes))
        classes->Parcourir(0, [classes] {
          ColorerPartitions(classes->NumeroCourant());
          return false;
        });
    }
    return true;
  };
  // The deletion of a part, in its order: its memberships of groups, its
  // links to courses, its links with the other parts (where it is the
  // first, then the second). (Its precisions, students' links and
  // violations take their steps at their places as their tables are built;
  // once its students' links are gone, it leaves its teaching courses as the
  // course screens take it off, before its links left go.) Then, once it is
  // gone, the colours of its class when its partition has no part left.
  t.Cascade("PRECISION.NumeroRessource")
      .Cascade("RELATIONGROUPECOMPOSANTE.ComposantePartie")
      .Cascade("RELATIONRESSOURCEELEVE.RessourcePartie")
      .Cascade([](std::uint32_t partie) {
        WinServiceRepartition::RetirerRessourceDeSesCours(WinRelationCoursRessource::PartieDeClasse,
                                                          partie);
      })
      .Cascade("RELATIONCOURSRESSOURCE.NumeroRessource")
      .Cascade("RELATIONPARTIESDECLASSE.NumeroPartie1")
      .Cascade("RELATIONPARTIESDECLASSE.NumeroPartie2")
      .Cascade("VIOLATION.NumeroRessource")
      .Cascade([](std::uint32_t) {
        // This step comes last in the cascade, when the buffer is read for the part about to go.
        // Its values must be taken here, since ApresSuppression receives only a number.
        const P& p = *Unite().Tampon();
        Supprimee = {p.Classe, p.Partition};
      });
  t.D.ApresSuppression = [](std::uint32_t) {
    // The slot is emptied as it is read, so its values cannot serve a later deletion. The part is
    // no longer counted here: with two parts in a partition, the first deletion leaves 1 and
    // changes nothing, the second leaves 0 and recolours.
    const TSupprimee s = std::exchange(Supprimee, {});
    if (s.Partition != 0 && NombreDePartiesDeLaPartition(s.Partition) == 0)
      ColorerPartitions(s.Classe);
  };
  return std::move(t).Description();
}

// Goes through the whole table in record order and filters on the buffer, without using an index.
// The cost therefore grows with the number of parts in the base, not with the number that match.
bool ParcourirSelon(std::uint32_t P::*champ, std::uint32_t valeur,
                    const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [=] { return Unite().Tampon()->*champ == valeur; });
}

std::uint32_t Compter(std::uint32_t P::*champ, std::uint32_t valeur) {
  std::uint32_t n = 0;
  ParcourirSelon(champ, valeur, [&] {
    ++n;
    // False lets the walk go on; true would stop the count at the first match.
    return false;
  });
  return n;
}

// Gives 0 when the table is not found or has no current record. The walks and counts on the
// current record then look for 0, which matches the parts whose field is empty: without a current
// division, those that have no division.
std::uint32_t Courant(const char* table) {
  TUniteTable* u = UniteTable::Trouver(table);
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

// The table object is built on the first call, so Description() runs once and does not depend on
// the order in which static objects of other units are set up.
TTableDe<TPartieDeClasse>& Unite() {
  static TTableDe<TPartieDeClasse> unite(Description());
  return unite;
}

bool CreerPartieDeClasse(std::string_view nom, std::uint32_t classe, std::uint32_t partition,
                         bool forcer) {
  P* p = Unite().Tampon();
  if (!p) return false;
  // The command stays open until the function returns, on the refusals below as well as on
  // success.
  WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
  // The tests go from the existence of the records to the link between them, so the class of the
  // partition is asked for only once the partition is known to exist. A forced creation skips them
  // all, and can make a part with no class or partition.
  if (!forcer &&
      (!UniteTable::ExisteDans(Classes, classe) ||
       classe == UniteTable::NumeroParDefautDe(Classes) ||
       !UniteTable::ExisteDans(Partitions, partition) || ClassePartition(partition) != classe))
    return false;
  // The insertion and the links to the other parts form one modification. Nothing may return
  // between this call and FinModification, or the modification would stay open.
  NetBases::DebutModification(1, 1);
  // Clears what the buffer held of the former current part, such as its headcount or division,
  // which the new part would otherwise inherit. It must come before the three assignments.
  Unite().Initialiser(p);
  p->Nom = nom;
  p->Classe = classe;
  p->Partition = partition;
  const bool ok = InsererPartieDeClasseCourante();
  // The links start from the part just inserted, which has to be current, so they are made only if
  // the insertion succeeded.
  if (ok) WinRelationPartiesDeClasse::LierPartieCreee();
  NetBases::FinModification(0);
  return ok;
}

// The buffer serves as the search key: it is cleared, then given the two fields of the index. Its
// former content is lost even when no part is found.
bool AllerALaPartieDeClasseDeNom(std::uint32_t partition, std::string_view nom) {
  P* p = Unite().Tampon();
  if (!p) return false;
  Unite().Initialiser(p);
  p->Partition = partition;
  p->Nom = nom;
  return Unite().ChercherExact(IndexPartitionNom);
}

bool EstUtiliseePartieDeClasseCourante() {
  // The mask keeps usage bits 0 to 2. A part whose sole use is as a component of a group, bit 4 or
  // 0x10, gives 0 here and is not in use.
  return UtilisationsPartieDeClasseCourante(MasqueUtilisee) != 0;
}

bool ParcourirToutesLesPartiesDeClasse(std::uint32_t index, const std::function<bool()>& action) {
  return Unite().Parcourir(index, action);
}

bool ParcourirPartiesDeLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return ParcourirSelon(&P::Classe, classe, action);
}

bool ParcourirPartiesDeLaClasseCourante(const std::function<bool()>& action) {
  return ParcourirPartiesDeLaClasse(Courant(Classes), action);
}

bool ParcourirPartiesDeLaPartition(std::uint32_t partition, const std::function<bool()>& action) {
  return ParcourirSelon(&P::Partition, partition, action);
}

bool ParcourirPartiesDeLaPartitionCourante(const std::function<bool()>& action) {
  return ParcourirPartiesDeLaPartition(Courant(Partitions), action);
}

bool ParcourirPartiesDeLaDivisionGEP(std::uint32_t divisionGEP,
                                     const std::function<bool()>& action) {
  return ParcourirSelon(&P::DivisionGEP, divisionGEP, action);
}

bool ParcourirPartiesDeLaDivisionGEPCourante(const std::function<bool()>& action) {
  return ParcourirPartiesDeLaDivisionGEP(Courant("DIVISIONGEP"), action);
}

std::uint32_t NombreDePartiesDeLaClasse(std::uint32_t classe) {
  return Compter(&P::Classe, classe);
}

std::uint32_t NombreDePartiesDeLaClasseCourante() {
  return NombreDePartiesDeLaClasse(Courant(Classes));
}

std::uint32_t NombreDePartiesDeLaPartition(std::uint32_t partition) {
  return Compter(&P::Partition, partition);
}

std::uint32_t NombreDePartiesDeLaPartitionCourante() {
  return NombreDePartiesDeLaPartition(Courant(Partitions));
}

bool AppliquerAuxPartiesDeClasseJusquAuPremierEchec(const TListeNumeros& liste,
                                                    const std::function<bool()>& action) {
  return Unite().ParcourirListe(liste, action);
}

bool AjouterPartieDeClasseCourante(TListeNumeros& liste) {
  return Unite().AjouterCourantALaListe(liste);
}

bool RetirerPartieDeClasseCourante(TListeNumeros& liste) {
  // Without a current part the number is 0 and the list is left as it is.
  if (const std::uint32_t n = Unite().NumeroCourant()) Traces::RetirerTrie(n, liste);
  return false;
}

bool AjouterRangPartieDeClasseCourante(TListeNumeros& liste) {
  return Unite().AjouterRangCourantALaListe(liste, IndexPartitionNom);
}

std::string LibellePartieDeClasseCourante(int mode) {
  if (Unite().NumeroCourant() == 0) return std::string();
  const P& p = *Unite().Tampon();
  const std::string nom = p.Nom.str();
  const auto entre = [](const std::string& s) { return "<" + s + ">"; };
  // For a part ESP in partition LV of class 6A, mode 0 gives "ESP", mode 1 "<LV> ESP", mode 2
  // "<6A> ESP" and mode 3 "<6A> <LV> ESP".
  switch (mode) {
    case 0:
      return nom;
    case 1:
      return entre(UniteTable::LibelleDans(Partitions, p.Partition)) + " " + nom;
    case 2:
      return entre(UniteTable::LibelleDans(Classes, p.Classe)) + " " + nom;
    case 3:
      return entre(UniteTable::LibelleDans(Classes, p.Classe)) + " " +
             entre(UniteTable::LibelleDans(Partitions, p.Partition)) + " " + nom;
    default:
      return std::string();
  }
}

std::string LibellePartieDeClasse(std::uint32_t numero, int mode) {
  return Unite().DeLArticle(numero, [mode] { return LibellePartieDeClasseCourante(mode); });
}

// No current part gives an empty text, which differs from the "-" of a part whose headcount is 0.
std::string TexteEffectifPartieDeClasseCourante() {
  return Unite().NumeroCourant() ? TexteEffectif(EffectifPartieDeClasseCourante()) : std::string();
}

std::string TexteHorsEnseignementPartieDeClasseCourante() {
  return Unite().TexteCourant(&P::HorsEnseignement, TGenreAffichage::Booleen);
}

std::string NomClassePartieDeClasseCourante() {
  return Unite().TexteCourant(&P::Classe, TGenreAffichage::LibelleReference);
}

std::string NomClassePartieDeClasse(std::uint32_t numero) {
  return Unite().DeLArticle(numero, &NomClassePartieDeClasseCourante);
}

std::string TexteOccupationPondereePartieDeClasseCourante() {
  return Unite().TexteCourant(&P::OccupationPonderee, TGenreAffichage::Duree);
}

std::string TexteEffectif(std::int32_t effectif) {
  return effectif == 0 ? std::string("-") : IntToStr(effectif);
}

void DonnerDivisionGEP(std::uint32_t division, std::uint32_t& champ, ShortString<16>& nom,
                       std::int32_t& effectif) {
  // The number is stored before anything is looked up, so it is kept even when the division table
  // is not found; the name and headcount then stay as they were.
  champ = division;
  // Taking the division away clears its name but not the headcount, even one that came from the
  // division.
  if (division == 0) {
    nom = "";
    return;
  }
  TUniteTable* divisions = UniteTable::Trouver("DIVISIONGEP");
  if (!divisions) return;
  nom = divisions->TexteDuChamp(division, NomDivision);
  // A headcount already given is kept: with a division of 30, a part at 0 becomes 30 and a part at
  // 12 stays at 12.
  if (effectif == 0)
    effectif =
        static_cast<std::int32_t>(divisions->ValeurDuModificateur(division, ChampEffectifDivision));
}

void CorrigerReferencesPartiesDeClasse() {
  ParcourirPartiesDeClasse(0, [] {
    if (EstPartieDeClasseParDefaut()) return false;
    P& p = *Unite().Tampon();
    // A part without a partition keeps its class number as read; only its division is converted.
    if (p.Partition != 0) {
      const std::uint32_t partition = UniteTable::CopieDans(Partitions, p.Partition, 0);
      if (partition == 0) {
        // The walk allows the visited part to be deleted, but the buffer must not be modified for
        // it afterwards, hence the immediate return.
        SupprimerPartieDeClasseCourante(false);
        return false;
      }
      p.Partition = partition;
      // The class is taken from the converted partition, not converted by itself, so the two agree
      // even if the record read said otherwise.
      p.Classe = ClassePartition(partition);
    }
    // The last argument, 0, is the answer when the division has no copy, and leaves the part
    // without one.
    p.DivisionGEP = UniteTable::CopieDans("DIVISIONGEP", p.DivisionGEP, 0);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void Initialiser() {
  Unite().Reinitialiser();
  // Forgets what a deletion that did not reach its last step may have left, so that it does not
  // act on the next base.
  Supprimee = {};
  // What the resource layer asks of the parts: the class of a part, the parts
  // of the current class.
  WinRessource::Services.ClassePartieDeClasse = [](std::uint32_t partie) {
    // A number that is no part gives class 0, without trying to read its record.
    return ExistePartieDeClasse(partie) ? ClassePartieDeClasse(partie) : 0u;
  };
  WinRessource::Services.ParcourirPartiesDeLaClasseCourante =
      [](const std::function<bool()>& action) {
        return ParcourirPartiesDeLaClasseCourante(action);
      };
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPartieDeClasse
