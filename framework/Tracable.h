#pragma once
// Objects that describe themselves into a trace sink.
//
// The block of an object is its class-name line at the sink's current depth,
// then, one level deeper, the lines of its own properties and of what it
// contains. The returned text is the lines one after the other, without
// separators; the sink's stream receives each line with its CR LF. Every trace
// operation accepts an absent sink (the default sink is used) and gives an
// empty text when the object's tracing is off.
//
// Detail is handed down unchanged to contained objects; each class decides
// what it means.

#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/ObjetInterfacable.h"
#include "framework/Traceur.h"

namespace zem {

class ITracable {
 public:
  virtual bool GetTraceActive() const = 0;
  virtual void SetTraceActive(bool valeur) = 0;
  // The lines of the object's own properties.
  virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
  // The lines of what the object contains.
  virtual std::string TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) = 0;
  // The whole block of the object.
  virtual std::string Tracer(std::uint8_t detail, TCustomTraceur* traceur) = 0;
  // A short description.
  virtual std::string Resume() = 0;

 protected:
  // An object is never freed through its interface.
  ~ITracable() = default;
};

// The block of an object (see above), built on its own TracerProprietes and
// TracerContenu; the class name is the object's NomClasse.
std::string TracerBloc(const TObject& objet, ITracable& tracable, std::uint8_t detail,
                       TCustomTraceur* traceur);

// Gives ITracable to a class that derives another base (a list, a tree, a
// serialisable value): the class derives TDelegueTracable<ItsBase> and
// overrides the trace operations it needs. The mixin holds TraceActive (true
// at creation) and gives the base behaviours: no properties, no content, the
// block, an empty summary.
template <class Base>
class TDelegueTracable : public Base, public ITracable {
  static_assert(std::is_base_of_v<TObject, Base>, "a traceable object is a TObject");

 public:
  using Base::Base;

  bool GetTraceActive() const override { return traceActive_; }
  void SetTraceActive(bool valeur) override { traceActive_ = valeur; }
  std::string TracerProprietes(TCustomTraceur* /*traceur*/) override { return {}; }
  std::string TracerContenu(std::uint8_t /*detail*/, TCustomTraceur* /*traceur*/) override {
    return {};
  }
  std::string Tracer(std::uint8_t detail, TCustomTraceur* traceur) override {
    return TracerBloc(*this, *this, detail, traceur);
  }
  std::string Resume() override { return {}; }

 protected:
  // The block with Detail 0 through the default sink when tracing is on: the
  // summary of the owners whose summary is their block.
  std::string ResumeParBloc() { return GetTraceActive() ? Tracer(0, nullptr) : std::string(); }

 private:
  bool traceActive_ = true;
};

// The traceable object of the framework.
class TCustomTracable : public TDelegueTracable<TObjetInterfacable> {
 public:
  const char* NomClasse() const override { return "TCustomTracable"; }

  // The instance's block when it supports ITracable, else an empty text.
  static std::string TracerObjet(TObject* instance, std::uint8_t detail, TCustomTraceur* traceur);
};

}  // namespace zem
