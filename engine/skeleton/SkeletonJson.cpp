// Reading skeleton data. Sections: bones and slots, skins, events, mixes, animations, entry point.
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>

#include "engine/shared/DataReader.h"

namespace engine {
namespace {

using namespace data;

// Turns one parsed document into SkeletonData. The sections are read one after another into data_,
// and names in later sections are looked up in what earlier ones stored there. The code after each
// Fail relies on it not returning: an index or region is used right after its check.
class Builder {
 public:
  // The loader is held by reference and must outlive the Builder; Read uses its Builder within a
  // single expression, so that holds there.
  Builder(const SkeletonJson::ImageLoader& images) : images_(images) {}

  std::shared_ptr<SkeletonData> Build(const json& root) {
    AsObject(root, "(top)");
    data_ = std::make_shared<SkeletonData>();
    data_->name = TextMember(root, "name", "");
    // The order matters, since each reader resolves names against lists that are already complete:
    // slots name bones, skins name slots, animations name bones, slots, attachments and events,
    // and mixes name animations. The setup attachment check needs both slots and skins.
    ReadBones(ArrayMember(root, "bones", ""));
    ReadSlots(ArrayMember(root, "slots", ""));
    ReadSkins(ArrayMember(root, "skins", ""));
    ReadEvents(ArrayMember(root, "events", ""));
    ReadAnimations(ArrayMember(root, "animations", ""));
    ReadMixes(root);
    CheckSetupAttachments();
    return data_;
  }

 private:
  // --- bones and slots

  void ReadBones(const json& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
      std::string place = At("bones", i);
      const json& b = AsObject(bones[i], place);
      BoneData bone;
      bone.name = TextMember(b, "name", place, true);
      bone.index = static_cast<int>(i);
      // Looked up before this bone is added, so the search sees just the earlier ones and cannot
      // match the bone itself.
      if (data_->FindBoneIndex(bone.name) >= 0) Fail(place, "a second bone '" + bone.name + "'");
      std::string parent = TextMember(b, "parent", place);
      if (!parent.empty()) {
        // The parent must already be in the list, so its index is always lower than this bone's.
        // That rules out cycles, and a bone naming itself as parent fails too.
        bone.parent = data_->FindBoneIndex(parent);
        if (bone.parent < 0) {
          Fail(At(place, "parent"), "no bone '" + parent + "' before this one");
        }
      }
      bone.x = NumberMember(b, "x", 0, place);
      bone.y = NumberMember(b, "y", 0, place);
      bone.rotation = NumberMember(b, "rotation", 0, place);
      bone.scaleX = NumberMember(b, "scaleX", 1, place);
      bone.scaleY = NumberMember(b, "scaleY", 1, place);
      data_->bones.push_back(std::move(bone));
    }
  }

  void ReadSlots(const json& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
      std::string place = At("slots", i);
      const json& s = AsObject(slots[i], place);
      SlotData slot;
      slot.name = TextMember(s, "name", place, true);
      slot.index = static_cast<int>(i);
      if (data_->FindSlotIndex(slot.name) >= 0) Fail(place, "a second slot '" + slot.name + "'");
      std::string bone = TextMember(s, "bone", place, true);
      slot.bone = BoneIndex(bone, At(place, "bone"));
      // Stored unchecked, because the skins that could hold it have not been read yet;
      // CheckSetupAttachments verifies it at the end.
      slot.attachment = TextMember(s, "attachment", place);
      slot.color = ColorMember(s, "color", place);
      data_->slots.push_back(std::move(slot));
    }
  }

  // Resolves a bone name to its index or fails at place, so callers never see a negative index.
  int BoneIndex(const std::string& name, const std::string& place) const {
    int i = data_->FindBoneIndex(name);
    if (i < 0) Fail(place, "no bone '" + name + "'");
    return i;
  }

  int SlotIndex(const std::string& name, const std::string& place) const {
    int i = data_->FindSlotIndex(name);
    if (i < 0) Fail(place, "no slot '" + name + "'");
    return i;
  }

  // --- skins

  void ReadSkins(const json& skins) {
    for (size_t i = 0; i < skins.size(); ++i) {
      std::string place = At("skins", i);
      const json& s = AsObject(skins[i], place);
      auto skin = std::make_shared<Skin>(TextMember(s, "name", place, true));
      if (data_->FindSkin(skin->name())) Fail(place, "a second skin '" + skin->name() + "'");
      const json& list = ArrayMember(s, "attachments", place);
      for (size_t k = 0; k < list.size(); ++k) {
        std::string ap = At(At(place, "attachments"), k);
        const json& a = AsObject(list[k], ap);
        int slot = SlotIndex(TextMember(a, "slot", ap, true), At(ap, "slot"));
        auto attachment = std::make_shared<RegionAttachment>();
        attachment->name = TextMember(a, "name", ap, true);
        // Without an "image" member the attachment's own name serves as the picture's name.
        std::string image = TextMember(a, "image", ap, false, attachment->name);
        // An empty loader counts as finding nothing, so data with attachments fails without one,
        // while data with no attachments still reads.
        std::optional<TextureRegion> region = images_ ? images_(image) : std::nullopt;
        if (!region) Fail(At(ap, "image"), "no image '" + image + "'");
        attachment->region = *region;
        attachment->x = NumberMember(a, "x", 0, ap);
        attachment->y = NumberMember(a, "y", 0, ap);
        attachment->rotation = NumberMember(a, "rotation", 0, ap);
        attachment->scaleX = NumberMember(a, "scaleX", 1, ap);
        attachment->scaleY = NumberMember(a, "scaleY", 1, ap);
        // Width and height fall back to the picture's size separately. For a 120 by 30 picture,
        // giving just a width of 60 results in 60 by 30; the proportions are not kept.
        attachment->width = NumberMember(a, "width", region->width, ap);
        attachment->height = NumberMember(a, "height", region->height, ap);
        attachment->color = ColorMember(a, "color", ap);
        skin->SetAttachment(slot, attachment->name, attachment);
      }
      // The default skin is the same object as its entry in skins, not a copy. This has to come
      // before the next line moves the pointer away.
      if (skin->name() == "default") data_->defaultSkin = skin;
      data_->skins.push_back(std::move(skin));
    }
  }

  // A slot's setup attachment has to exist in at least one skin, not in each of them, so a skin
  // may leave it out. Slots with no setup attachment are skipped.
  void CheckSetupAttachments() const {
    for (const SlotData& slot : data_->slots) {
      if (slot.attachment.empty()) continue;
      bool found = false;
      for (const auto& skin : data_->skins) {
        if (skin->GetAttachment(slot.index, slot.attachment)) found = true;
      }
      if (!found) {
        // slot.index is the slot's position in the "slots" array, so it also gives the place for
        // the message.
        Fail(At(At("slots", static_cast<size_t>(slot.index)), "attachment"),
             "no skin has an attachment '" + slot.attachment + "' for this slot");
      }
    }
  }

  // --- events

  void ReadEvents(const json& events) {
    for (size_t i = 0; i < events.size(); ++i) {
      std::string place = At("events", i);
      const json& e = AsObject(events[i], place);
      EventData event;
      event.name = TextMember(e, "name", place, true);
      // Names must be unique because event keys refer to events by name alone.
      if (data_->FindEvent(event.name)) Fail(place, "a second event '" + event.name + "'");
      event.intValue = IntegerMember(e, "int", 0, place);
      event.floatValue = NumberMember(e, "float", 0, place);
      event.stringValue = TextMember(e, "string", place);
      data_->events.push_back(std::move(event));
    }
  }

  // --- mixes

  void ReadMixes(const json& root) {
    data_->defaultMix = NumberMember(root, "defaultMix", 0, "");
    const json& mixes = ArrayMember(root, "mixes", "");
    for (size_t i = 0; i < mixes.size(); ++i) {
      std::string place = At("mixes", i);
      const json& m = AsArray(mixes[i], place);
      // Checked before the three elements are indexed below.
      if (m.size() != 3) Fail(place, "expected [from, to, seconds]");
      SkeletonData::Mix mix{Text(m[0], At(place, 0)), Text(m[1], At(place, 1)),
                            Number(m[2], At(place, 2))};
      // Both names must belong to animations already read, which is why mixes come after them.
      if (!data_->FindAnimation(mix.from)) Fail(At(place, 0), "no animation '" + mix.from + "'");
      if (!data_->FindAnimation(mix.to)) Fail(At(place, 1), "no animation '" + mix.to + "'");
      data_->mixes.push_back(std::move(mix));
    }
  }

  // --- animations

  void ReadAnimations(const json& animations) {
    for (size_t i = 0; i < animations.size(); ++i) {
      std::string place = At("animations", i);
      const json& a = AsObject(animations[i], place);
      auto animation = std::make_shared<BoneAnimation>();
      animation->name = TextMember(a, "name", place, true);
      if (data_->FindAnimation(animation->name)) {
        Fail(place, "a second animation '" + animation->name + "'");
      }
      // Collects the latest key time over the timelines and events, to serve as the default
      // duration. With timelines ending at 0.5 and an event at 0.7, the duration becomes 0.7.
      float last = 0;
      const json& timelines = ArrayMember(a, "timelines", place);
      for (size_t k = 0; k < timelines.size(); ++k) {
        last =
            std::max(last, ReadTimeline(*animation, timelines[k], At(At(place, "timelines"), k)));
      }
      const json& events = ArrayMember(a, "events", place);
      for (size_t k = 0; k < events.size(); ++k) {
        last = std::max(last, ReadEventKey(*animation, events[k], At(At(place, "events"), k)));
      }
      // Event keys may stand in any order in the text, unlike timeline keys, so they are put in
      // time order here.
      std::sort(animation->events.begin(), animation->events.end(),
                [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
      // A given duration wins over the last key's time even when it is shorter; just a negative
      // one is refused.
      animation->duration = NumberMember(a, "duration", last, place);
      if (animation->duration < 0) Fail(At(place, "duration"), "must not be negative");
      data_->animations.push_back(std::move(animation));
    }
  }

  // Reads a key's time and checks the order; returns it.
  static float KeyTime(const json& key, float previous, size_t index, const std::string& place) {
    // Reads key[0] without a size check, so callers make sure first that the key has enough
    // elements.
    float t = Number(key[0], At(place, 0));
    if (t < 0) Fail(place, "a negative time");
    // Equal times are allowed: 0.2 followed by 0.2 passes, 0.2 followed by 0.1 fails. The first
    // key has no predecessor, so it is not compared.
    if (index > 0 && t < previous) Fail(place, "keys out of time order");
    return t;
  }

  // The optional trailing curve of a key with n values.
  static CurveType Curve(const json& key, size_t values, const std::string& place) {
    // The size alone tells whether a curve is present. For a rotate key, with one value, two
    // elements mean linear, three put the curve at index 2, and any other size fails.
    if (key.size() == values + 1) return CurveType::Linear;
    if (key.size() != values + 2) {
      Fail(place, "expected [time, " + std::to_string(values) + " value(s), optional curve]");
    }
    return EnumValue<CurveType>(key[values + 1], At(place, values + 1), "curve");
  }

  // One timeline; returns its last key's time.
  float ReadTimeline(BoneAnimation& animation, const json& j, const std::string& place) {
    const json& t = AsObject(j, place);
    std::string property = TextMember(t, "property", place, true);
    const json& keys = ArrayMember(t, "keys", place);
    std::string keysPlace = At(place, "keys");
    // An empty timeline would have no last key whose time could be returned.
    if (keys.empty()) Fail(keysPlace, "a timeline needs at least one key");
    float time = 0;
    // The member present decides the kind of timeline; if both are given, "bone" is used and
    // "slot" is not looked at.
    if (t.contains("bone")) {
      BoneTimeline tl;
      tl.bone = BoneIndex(TextMember(t, "bone", place, true), At(place, "bone"));
      tl.property = EnumValue<BoneProperty>(t["property"], At(place, "property"), "bone property");
      // Rotation has one number per key, the other bone properties have two (x and y).
      size_t values = tl.property == BoneProperty::Rotate ? 1 : 2;
      for (size_t k = 0; k < keys.size(); ++k) {
        std::string kp = At(keysPlace, k);
        const json& key = AsArray(keys[k], kp);
        // Just the lower bound, so that the values can be indexed; Curve rejects keys that are too
        // long.
        if (key.size() < values + 1) Fail(kp, "expected [time, values..., curve]");
        time = KeyTime(key, time, k, kp);
        // For rotation the angle goes into the first component and the second stays 0.
        Vector2 v{Number(key[1], At(kp, 1)), values == 2 ? Number(key[2], At(kp, 2)) : 0.0f};
        // times, values and curves grow together, so index k means the same key in all three.
        tl.times.push_back(time);
        tl.values.push_back(v);
        tl.curves.push_back(Curve(key, values, kp));
      }
      animation.bones.push_back(std::move(tl));
    } else if (t.contains("slot")) {
      int slot = SlotIndex(TextMember(t, "slot", place, true), At(place, "slot"));
      if (property == "attachment") {
        AttachmentTimeline tl;
        tl.slot = slot;
        for (size_t k = 0; k < keys.size(); ++k) {
          std::string kp = At(keysPlace, k);
          const json& key = AsArray(keys[k], kp);
          // Attachment keys take no curve, hence the exact size.
          if (key.size() != 2) Fail(kp, "expected [time, name or null]");
          time = KeyTime(key, time, k, kp);
          // null becomes an empty name, which skips the skin check below and stands for showing
          // nothing in the slot.
          std::string name = key[1].is_null() ? std::string() : Text(key[1], At(kp, 1));
          if (!name.empty() && !AnySkinHas(slot, name)) {
            Fail(At(kp, 1), "no skin has an attachment '" + name + "' for this slot");
          }
          tl.times.push_back(time);
          tl.names.push_back(std::move(name));
        }
        animation.attachments.push_back(std::move(tl));
      } else if (property == "color") {
        ColorTimeline tl;
        tl.slot = slot;
        for (size_t k = 0; k < keys.size(); ++k) {
          std::string kp = At(keysPlace, k);
          const json& key = AsArray(keys[k], kp);
          // Time and four colour components are required; a sixth element, if present, is the
          // curve that Curve reads.
          if (key.size() < 5) Fail(kp, "expected [time, r, g, b, a, curve]");
          time = KeyTime(key, time, k, kp);
          tl.times.push_back(time);
          tl.values.push_back({Number(key[1], At(kp, 1)), Number(key[2], At(kp, 2)),
                               Number(key[3], At(kp, 3)), Number(key[4], At(kp, 4))});
          tl.curves.push_back(Curve(key, 4, kp));
        }
        animation.colors.push_back(std::move(tl));
      } else {
        Fail(At(place, "property"),
             "unknown slot property '" + property + "' (attachment or color)");
      }
    } else {
      Fail(place, "a timeline names a 'bone' or a 'slot'");
    }
    // Keys are in time order, so the last time read is also the greatest, as ReadAnimations needs
    // for its default duration.
    return time;
  }

  // One skin with this name for this slot is enough, since the timeline stores the name and not
  // the attachment itself.
  bool AnySkinHas(int slot, const std::string& name) const {
    return std::any_of(data_->skins.begin(), data_->skins.end(),
                       [&](const auto& s) { return s->GetAttachment(slot, name) != nullptr; });
  }

  // Adds one event key and returns its time, which counts towards the default duration. Order is
  // not checked here, as the caller sorts the keys afterwards.
  float ReadEventKey(BoneAnimation& animation, const json& j, const std::string& place) {
    const json& key = AsArray(j, place);
    if (key.size() != 2 && key.size() != 3) Fail(place, "expected [time, name, optional values]");
    float time = Number(key[0], At(place, 0));
    if (time < 0) Fail(place, "a negative time");
    std::string name = Text(key[1], At(place, 1));
    // The key keeps this pointer, so the event list must not change once animations are being
    // read; ReadEvents has finished by then.
    const EventData* data = data_->FindEvent(name);
    if (!data) Fail(At(place, 1), "no event '" + name + "'");
    EventKey k;
    k.time = time;
    k.event.data = data;
    k.event.time = time;
    // The key starts with the event's own values, and the optional third element replaces just the
    // members it contains. With event values int 3 and float 0.5, a key with {"int": 2} ends up
    // with 2 and 0.5.
    k.event.intValue = data->intValue;
    k.event.floatValue = data->floatValue;
    k.event.stringValue = data->stringValue;
    if (key.size() == 3) {
      std::string vp = At(place, 2);
      const json& v = AsObject(key[2], vp);
      k.event.intValue = IntegerMember(v, "int", k.event.intValue, vp);
      k.event.floatValue = NumberMember(v, "float", k.event.floatValue, vp);
      k.event.stringValue = TextMember(v, "string", vp, false, k.event.stringValue);
    }
    animation.events.push_back(std::move(k));
    return time;
  }

  // Borrowed from the caller of Read.
  const SkeletonJson::ImageLoader& images_;
  std::shared_ptr<SkeletonData> data_;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(const std::string& text, const std::string& source,
                                                 const ImageLoader& images, std::string* error) {
  // Each read gets a new Builder, so nothing carries over from an earlier document.
  return data::ReadDocument<SkeletonData>(
      text, source, [&](const data::json& root) { return Builder(images).Build(root); }, error);
}

}  // namespace engine
