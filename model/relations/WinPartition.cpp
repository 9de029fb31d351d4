/*
 * Describes the PARTITION table to the common table code and adds the operations particular to
 * partitions. Description gives the current and old file layouts, the indexes, the link to the
 * class and the usage test; Unite builds the single table object from it. The routines share that
 * object's current record and buffer, so a walk's condition and action both read the record being
 * visited. Colours depend on name order, which is why a rename leads back to the colouring
 * routines.
 */
#include "model/relations/WinPartition.h"

#include <utility>

#include "framework/Format.h"
#include "framework/Version.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinPartition {

namespace {

using P = TPartition;

// Records of old-format files before version 10 name their class by its
// place in the old resource table.
bool ClasseAncienne(const std::uint8_t* f, P& p) {
  const auto& trouver = WinClasse::Services.ClasseDeRessourceAncienne;
  // The class reference is at byte 16 in both old layouts. An empty service gives 0 instead of
  // being called, and 0 is refused below like the default class.
  const std::uint32_t classe = trouver ? trouver(OctetsFichier::Lire32(f + 16)) : 0;
  if (classe == 0 || classe == WinClasse::NumeroClasseParDefaut()) return false;
  p.Classe = classe;
  return true;
}

TDescriptionTable Description() {
  TDescripteur<P> t(NomTable, CodeTable, "Partition", "Partition", "la partition");
  // Renaming can change the turn of every partition: A, B, C take first, second, first; once A
  // becomes D, the order B, C, D gives B the first colour and C the second.
  t.Modificateur(ChampNom, &P::Nom, TOptionsModificateur{.Effet = [] {
                   ColorerPartitionsDeLaClasse(Unite().Tampon()->Classe);
                 }});
  // A partition goes with its class, which may not be the default one.
  t.Reference(&P::Classe, "NumeroClasse", WinClasse::NomTable,
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 5,
               .ChampsDescription = {WinClasse::DecrireNom}});
  t.Disposition(TailleFichier)
      .Champ(&P::Ident, 0)
      .Champ(&P::Nom, 4)
      .Zeros(17, 3)
      .Champ(&P::Classe, 20)
      .Champ(&P::CouleurParties, 24)
      .Champ(&P::CreeParRepartition, 28)
      .Zeros(29, 3);
  // Classe is decoded as 0, then filled by ClasseAncienne from the raw record. This layout has no
  // CreeParRepartition; the 28-byte one below adds it.
  t.DispositionAncienFormat(24, AvantVersion(8, 5))
      .Champ(&P::Nom, 0)
      .Constante(&P::Classe, 0)
      .Champ(&P::CouleurParties, 20)
      .ApresDecodage(&ClasseAncienne);
  t.DispositionAncienFormat(28, AvantVersion(10))
      .Champ(&P::Nom, 0)
      .Constante(&P::Classe, 0)
      .Champ(&P::CouleurParties, 20)
      .Champ(&P::CreeParRepartition, 24)
      .ApresDecodage(&ClasseAncienne);
  // With the class as first segment, the partitions of one class lie together in name order, as
  // the walks and the colouring need.
  t.Index(IndexClasseNom, true)
      .Segment(&P::Classe, Comparai::ComparaisonCardinaux)
      .Segment(&P::Nom, Comparai::ComparaisonString);
  t.Index(IndexCreeParRepartition, false)
      .Segment(&P::CreeParRepartition, Comparai::ComparaisonBooleens);
  t.Decrire(DecrireNom, "Nom", &P::Nom)
      .Decrire(DecrireClasse, "Classe", &P::Classe)
      .DecrireTexte(DecrireCouleurParties, "CouleurParties",
                    [](const P& p) { return Format("$%.8X", p.CouleurParties); })
      .Decrire(DecrireCreeParRepartition, "CreeParRepartition", &P::CreeParRepartition);
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  t.D.Initialiser = [](void* a) {
    // Only a starting value: the reference above refuses the default class, so a real class must
    // be set before the record is kept, as CreerPartition does.
    static_cast<P*>(a)->Classe = WinClasse::NumeroClasseParDefaut();
  };
  t.D.Utilisations = {
      {BitPartieUtilisee,
       [] {
         return WinPartieDeClasse::ParcourirPartiesDeLaPartitionCourante(
             &WinPartieDeClasse::EstUtiliseePartieDeClasseCourante);
       }},
  };
  // A partition's parts go first.
  t.Cascade("PARTIEDECLASSE.NumeroPartition");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPartition>& Unite() {
  static TTableDe<TPartition> unite(Description());
  return unite;
}

bool CreerPartition(std::string_view nom, std::uint32_t classe, bool creeParRepartition) {
  // The default class is a class that exists, so the second test is needed as well.
  if (!WinClasse::ExisteClasse(classe) || classe == WinClasse::NumeroClasseParDefaut())
    return false;
  return Unite().Creer([&](void* a) {
    P& p = *static_cast<P*>(a);
    p.Nom = nom;
    p.Classe = classe;
    p.CreeParRepartition = creeParRepartition;
  });
}

bool AllerALaPartitionDeNom(std::uint32_t classe, std::string_view nom) {
  P* p = Unite().Tampon();
  if (!p) return false;
  // The search key is built in the shared buffer: clear it first, then fill the two fields of
  // IndexClasseNom.
  Unite().Initialiser(p);
  p->Classe = classe;
  p->Nom = nom;
  return Unite().ChercherExact(IndexClasseNom);
}

std::string TexteCouleurPartiesPartitionCourante() {
  return Unite().NumeroCourant() ? Format("$%.8X", Unite().Tampon()->CouleurParties)
                                 : std::string();
}

std::string TexteCreeParRepartitionPartitionCourante() {
  return Unite().TexteCourant(&P::CreeParRepartition, TGenreAffichage::Booleen);
}

// The mask leaves out value 2, so a partition whose parts are all unused does not count as used.
bool EstPartitionUtilisee() { return UtilisationsPartitionCourante(MasqueUtilisee) != 0; }

bool ParcourirPartitionsDeLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return Unite().Parcourir(IndexClasseNom, action,
                           [=] { return Unite().Tampon()->Classe == classe; });
}

bool ParcourirPartitionsDeLaClasseCourante(const std::function<bool()>& action) {
  return ParcourirPartitionsDeLaClasse(WinClasse::Unite().NumeroCourant(), action);
}

bool ParcourirPartitionsCreeesParRepartition(const std::function<bool()>& action) {
  return Unite().Parcourir(IndexCreeParRepartition, action,
                           [] { return Unite().Tampon()->CreeParRepartition; });
}

bool AjouterRangPartitionCourante(TListeNumeros& liste) {
  return Unite().AjouterRangCourantALaListe(liste, IndexClasseNom);
}

bool ColorerPartitionsDeLaClasse(std::uint32_t classe) {
  // The class is made current for the action, because the colouring walks the partitions of the
  // current class.
  return WinClasse::Unite().AppliquerA(classe, [] {
    ColorerPartitionsDeLaClasseCourante();
    return true;
  });
}

void ColorerPartitionsDeLaClasseCourante() {
  // Starting from the second colour gives the first one to the first partition that has parts.
  std::uint32_t precedente = CouleurSeconde;
  ParcourirPartitionsDeLaClasseCourante([&] {
    // Leaves before the colours alternate, so a partition without parts takes no turn: if A and C
    // have parts and B has none, A gets 0xFFFF80 and C 0x800080. Answering false lets the walk go
    // on.
    if (WinPartieDeClasse::NombreDePartiesDeLaPartitionCourante() == 0) return false;
    precedente = precedente == CouleurPremiere ? CouleurSeconde : CouleurPremiere;
    P& p = *Unite().Tampon();
    p.CouleurParties = precedente;
    // The colour is in neither index, so this change does not move the record within the walk
    // under way. The modification is reported only if Xi::Modifier succeeds.
    if (Xi::Modifier(Unite().Handle()))
      if (TNetXi* t = Unite().TableXi()) t->EcrireModification(1, p.Position);
    return false;
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPartition
